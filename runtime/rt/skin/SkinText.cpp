// Text fields of skins.
#include "rt/skin/SkinDefs.h"
#include "rt/text/TextField.h"

namespace rt {

// Settings tested with if and then dereferenced are optional: an unset one makes no call and
// leaves the new TextField's own value, while an explicit false or 0 is still passed on. Font,
// size, color, bold, italic, underline and leading are copied regardless.
std::shared_ptr<DisplayObject> buildSkinText(const skindef::TextSpec& t) {
    auto tf = make<TextField>();
    TextFormat fmt;
    fmt.font = t.font;
    fmt.size = t.size;
    fmt.color = t.color;
    fmt.bold = t.bold;
    fmt.italic = t.italic;
    fmt.underline = t.underline;
    if (t.align) fmt.align = parseTextAlign(*t.align);
    fmt.leading = t.leading;
    tf->setDefaultTextFormat(fmt);
    if (t.multiline) tf->setMultiline(*t.multiline);
    if (t.wordWrap) tf->setWordWrap(*t.wordWrap);
    if (t.selectable) tf->setSelectable(*t.selectable);
    // Three outcomes: true gives "input", false gives "dynamic", unset leaves the type alone.
    if (t.input) tf->setType(*t.input ? "input" : "dynamic");
    if (t.maxChars) tf->setMaxChars(*t.maxChars);
    if (t.restrict) tf->setRestrict(*t.restrict);
    if (t.password) tf->setDisplayAsPassword(*t.password);
    if (t.border) tf->setBorder(*t.border);
    if (t.borderColor) tf->setBorderColor(*t.borderColor);
    if (t.background) tf->setBackground(*t.background);
    if (t.backgroundColor) tf->setBackgroundColor(*t.backgroundColor);
    if (t.width) tf->setWidth(*t.width);
    if (t.height) tf->setHeight(*t.height);
    if (t.autoSize) tf->setAutoSize(*t.autoSize);
    // The text goes in last, after the format and settings. HTML text is set even when empty;
    // empty plain text makes no call.
    if (t.html) tf->setHtmlText(t.text);
    else if (!t.text.empty()) tf->setText(t.text);
    return tf;
}

}  // namespace rt
