#include "tool/EquipEffectTool.h"

namespace {
constexpr EquipEffectRow kRows[] = {
#include "tool/EquipEffectTool/Rows.inc"
};
}  // namespace

std::span<const EquipEffectRow> EquipEffectTool::EQUIP_EFFECTS() { return kRows; }

std::optional<EquipEffectRow> EquipEffectTool::getEquipEffectObj(int level, int roleSkin) {
    // 78 rows: a walk in table order is as quick as any index and keeps the
    // first-row rule plain.
    for (const EquipEffectRow& row : kRows)
        if (row.id == level && row.roleSkin == roleSkin) return row;
    return std::nullopt;
}
