/*
 * Merges partial text formats, in which any member may be unset, and converts between them and the
 * fully set form. Later formats win member by member, so a layered format comes from applying the
 * general one first and the specific one after it. Alignment names are also mapped to and from the
 * enum.
 */
#include "rt/text/TextFormat.h"

#include <algorithm>
#include <cctype>

namespace rt {

TextAlign parseTextAlign(const std::string& s) {
    std::string l;
    // The cast matters because tolower is undefined for negative char values, which UTF-8 bytes
    // can be.
    for (char c : s) l += char(std::tolower(static_cast<unsigned char>(c)));
    if (l == "center") return TextAlign::Center;
    if (l == "right") return TextAlign::Right;
    if (l == "justify") return TextAlign::Justify;
    return TextAlign::Left;
}

const char* textAlignName(TextAlign a) {
    switch (a) {
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
    case TextAlign::Justify: return "justify";
    case TextAlign::Left: break;
    }
    return "left";
}

// Tests presence, not value: a set bold of false still overrides true, while an unset member can
// never clear one.
void TextFormat::apply(const TextFormat& o) {
    if (o.font) font = o.font;
    if (o.size) size = o.size;
    if (o.color) color = o.color;
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.url) url = o.url;
    if (o.target) target = o.target;
    if (o.align) align = o.align;
    if (o.leftMargin) leftMargin = o.leftMargin;
    if (o.rightMargin) rightMargin = o.rightMargin;
    if (o.indent) indent = o.indent;
    if (o.leading) leading = o.leading;
    if (o.letterSpacing) letterSpacing = o.letterSpacing;
}

void ResolvedFormat::apply(const TextFormat& o) {
    if (o.font) font = *o.font;
    // Negative sizes become 0, so -4 gives 0.
    if (o.size) size = std::max(0.0, *o.size);
    // Drops bits above RGB: 0xFF336699 becomes 0x336699.
    if (o.color) color = *o.color & 0xffffff;
    if (o.bold) bold = *o.bold;
    if (o.italic) italic = *o.italic;
    if (o.underline) underline = *o.underline;
    if (o.url) url = *o.url;
    if (o.target) target = *o.target;
    if (o.align) align = *o.align;
    if (o.leftMargin) leftMargin = *o.leftMargin;
    if (o.rightMargin) rightMargin = *o.rightMargin;
    if (o.indent) indent = *o.indent;
    if (o.leading) leading = *o.leading;
    if (o.letterSpacing) letterSpacing = *o.letterSpacing;
}

// Every member comes out set, even an empty url, so applying the result overwrites the whole
// target format.
TextFormat ResolvedFormat::toFormat() const {
    TextFormat f(font, size, color, bold, italic, underline);
    f.url = url;
    f.target = target;
    f.align = align;
    f.leftMargin = leftMargin;
    f.rightMargin = rightMargin;
    f.indent = indent;
    f.leading = leading;
    f.letterSpacing = letterSpacing;
    return f;
}

}  // namespace rt
