#pragma once
// Where the equipment glow sits on a figure. A commander or general whose
// equipment has reached glow level 1 or 2 shows one animated glow layer
// behind the figure and one in front; the art comes in a few variants cut to
// body shapes, each placed at an offset that depends on the role skin.
//
// The table is built in (client/tool/EquipEffectTool.tsv, turned into code
// at configure time): 39 role skins with one row of level 1 and one of
// level 2 each. Skins without rows show no glow.
#include <optional>
#include <span>

struct EquipEffectRow {
    int id = 0;        // glow level, 1 or 2
    int roleSkin = 0;  // role skin id
    int effect = 0;    // glow art variant, 1 to 3
    int x = 0;         // from the art's origin to the figure's origin
    int y = 0;         // (the layers are placed at (-x, -y) from the feet)
    bool operator==(const EquipEffectRow&) const = default;
};

class EquipEffectTool {
public:
    // Every row, in table order.
    static std::span<const EquipEffectRow> EQUIP_EFFECTS();

    // The first row of that glow level and role skin, or nothing.
    static std::optional<EquipEffectRow> getEquipEffectObj(int level, int roleSkin);
};
