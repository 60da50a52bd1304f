#pragma once
// Rich text of the activity center's cells: a text in a font tag of a
// colour written with all six hex digits (colours below 0x100000, such as
// "#0eb7c1" and "#00ff00", keep their leading zeros).
#include <cstdint>
#include <cstdio>
#include <string>

namespace activity_text {

inline std::string coloured(const std::string& text, uint32_t rgb) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", unsigned(rgb & 0xffffff));
    return "<font color='" + std::string(colour) + "'>" + text + "</font>";
}

}  // namespace activity_text
