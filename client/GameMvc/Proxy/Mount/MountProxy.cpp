#include "GameMvc/Proxy/Mount/MountProxy.h"

#include <cmath>
#include <cstdio>

#include "GameMvc/ClassFactories.h"

namespace {
template <class List>
typename List::value_type firstWithId(const List& rows, int32_t id) {
    for (const auto& row : rows)
        if (row && row->id == id) return row;
    return nullptr;
}
}  // namespace

MountVoPtr MountProxy::getMountVoById(int32_t id) const { return firstWithId(mountvos, id); }
MountWaponupGradeVoPtr MountProxy::getWeaponvoById(int32_t id) const { return firstWithId(weaponvos, id); }
MountWaponupGradeVoPtr MountProxy::getshieldvoById(int32_t id) const { return firstWithId(shieldvos, id); }

std::string mountLuckText(double percent) {
    // Hundredths travel, so two decimals hold every value; trailing zeros go.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(percent * 100) / 100);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text + "%";
}

GAME_PROXY(MountProxy)
