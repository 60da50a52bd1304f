/*
 * Renders a mount's name as coloured rich text.
 */
#include "VO/mount/MountVo.h"

#include <cstdio>

#include "GameLogic/GameConst/GameConst.h"
#include "tool/StringTool.h"

std::string MountVo::colorName() {
    if (quality == 0) quality = 1;
    const auto& colors = GameConst::QUALITY_COLORS;
    // Quality 3 reads index 2; a negative one reads index 0, tested before the cast to size_t
    // would make it huge.
    size_t at = quality < 1 ? 0 : size_t(quality - 1);
    if (at >= colors.size()) at = colors.size() - 1;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", unsigned(colors[at]));
    return std::string("<font color='#") + hex + "'>" + StringTool::escapeHtml(name) + "</font>";
}
