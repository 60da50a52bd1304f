/*
 * Finds the colour of a grade and wraps a bracketed name in it. The lookup's result can be passed
 * straight on, because an absent colour leaves the text as it was.
 */
#include "GameMvc/Command/Chat/Net/NoticeColours.h"

#include "GameLogic/GameConst/GameConst.h"
#include "tool/StringTool.h"

namespace notices {

std::optional<uint32_t> qualityColour(int64_t quality) {
    const auto& colours = GameConst::QUALITY_COLORS;
    // Grades count from 1, so grade 1 reads entry 0.
    if (quality < 1 || quality > int64_t(colours.size())) return std::nullopt;
    return colours[size_t(quality - 1)];
}

std::string colourFirst(std::string text, std::string_view open, std::string_view name, std::string_view close,
                        std::optional<uint32_t> colour) {
    if (name.empty() || !colour) return text;
    std::string bracketed;
    bracketed.reserve(open.size() + name.size() + close.size());
    bracketed.append(open).append(name).append(close);
    // Searching with the brackets on keeps a bare mention of the name from matching.
    const size_t at = text.find(bracketed);
    if (at == std::string::npos) return text;
    text.replace(at, bracketed.size(), StringTool::getColorStr(bracketed, *colour));
    return text;
}

}  // namespace notices
