#pragma once
// The colouring the gain notices and the announcements share: a name the
// server's text holds between brackets, at its first occurrence, brackets
// included, in a run of the thing's quality colour. The text is the
// server's rich text and stays so (its links are meant); the run wraps what
// the text already holds, so nothing of the text is re-read as markup.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace notices {

// The quality colour of a grade 1 to 6 (GameConst::QUALITY_COLORS); none
// for a grade outside the table.
std::optional<uint32_t> qualityColour(int64_t quality);

// The text with the first open + name + close in a run of the colour;
// unchanged when the name is empty, does not occur or has no colour.
std::string colourFirst(std::string text, std::string_view open, std::string_view name, std::string_view close,
                        std::optional<uint32_t> colour);

}  // namespace notices
