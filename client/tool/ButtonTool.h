#pragma once
// Button helpers. Only the caption is here so far; the widget kit adds the
// enabling helpers.
#include <string>

namespace rt {
class DisplayObject;
}

class ButtonTool {
public:
    // Puts the rich text into the button's child text field "label" and
    // lets taps on the caption through to the button. A button without a
    // "label" field is left alone.
    static void addLabel(rt::DisplayObject& button, const std::string& html);
};
