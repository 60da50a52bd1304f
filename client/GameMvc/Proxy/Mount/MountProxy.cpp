#include "GameMvc/Proxy/Mount/MountProxy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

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
    // The digits are trimmed in the buffer and the text is built once: gcc 12
    // with the sanitizers at -O2 took the in-place assignments and the final
    // concatenation of the old form for overlapping copies (-Wrestrict).
    char buffer[32];
    const int written = std::snprintf(buffer, sizeof buffer, "%.2f", std::round(percent * 100) / 100);
    size_t length = written < 0 ? 0 : std::min(size_t(written), sizeof buffer - 1);
    while (length > 0 && buffer[length - 1] == '0') --length;
    if (length > 0 && buffer[length - 1] == '.') --length;
    std::string_view digits(buffer, length);
    if (digits == "-0") digits = "0";
    std::string text;
    text.reserve(digits.size() + 1);
    text.append(digits);
    text.push_back('%');
    return text;
}

GAME_PROXY(MountProxy)
