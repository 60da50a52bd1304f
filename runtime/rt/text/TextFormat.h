#pragma once
// Character and paragraph formats of text fields. Every member is optional:
// an unset member leaves the format it is applied over unchanged.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextAlign : uint8_t { Left, Center, Right, Justify };

// "left", "center", "right", "justify" (anything else is left).
TextAlign parseTextAlign(const std::string& s);
const char* textAlignName(TextAlign a);

struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;     // pixels
    std::optional<uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold, italic, underline;
    std::optional<std::string> url, target;
    std::optional<TextAlign> align;
    std::optional<double> leftMargin, rightMargin, indent;
    std::optional<double> leading;        // extra pixels between lines
    std::optional<double> letterSpacing;  // extra pixels between characters

    TextFormat() = default;
    TextFormat(std::optional<std::string> font, std::optional<double> size = std::nullopt,
               std::optional<uint32_t> color = std::nullopt, std::optional<bool> bold = std::nullopt,
               std::optional<bool> italic = std::nullopt, std::optional<bool> underline = std::nullopt)
        : font(std::move(font)), size(size), color(color), bold(bold), italic(italic), underline(underline) {}

    // Copies every member that `over` sets.
    void apply(const TextFormat& over);
    bool operator==(const TextFormat&) const = default;
};

// A format with every member set (the field's working form).
struct ResolvedFormat {
    std::string font = "_sans";
    double size = 12;
    uint32_t color = 0;
    bool bold = false, italic = false, underline = false;
    std::string url, target;
    TextAlign align = TextAlign::Left;
    double leftMargin = 0, rightMargin = 0, indent = 0, leading = 0, letterSpacing = 0;

    void apply(const TextFormat& f);
    TextFormat toFormat() const;
    bool operator==(const ResolvedFormat&) const = default;
};

}  // namespace rt
