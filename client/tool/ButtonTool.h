#pragma once
// Captions, enabling and timed disabling of the skinned buttons that boards
// take from their skins: an editor clip (a container whose caption is its
// child text field "label", holding HTML) or an editor button (four looks,
// no named children). The tools keep no record per button except the
// countdown of a running timed disable.
//
// A disabled button carries exactly [FilterEffect::grayFilter] and its
// children take no pointer input. With setBtnEnadled the button itself
// still takes taps (its tap handler runs and a tooltip registered on it
// still shows; handlers tell the state by mouseChildren); with
// setBtnEnadled1 it takes none. Enabling empties the whole filter list.
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

class ButtonTool {
public:
    // Puts the rich text into the button's "label" field and lets taps
    // and the wheel on the caption through to the button. A button without
    // a "label" field is left alone.
    static void addLabel(rt::DisplayObject& button, const std::string& html);

    static void setBtnEnadled(rt::DisplayObject& button, bool enabled);
    static void setBtnEnadled1(rt::DisplayObject& button, bool enabled);

    struct TimedOptions {
        bool gray = true;       // grey the button while it counts
        bool labelGray = true;  // grey the caption too (off: only the other children)
        bool input = false;     // the button's own pointer input while it counts
    };
    // Disables the button for `seconds` whole seconds. With a text, the
    // caption shows it with its first "{x}" replaced by the seconds left
    // (counted up), at once and then every second; at the end the old
    // caption, full input and no filters return (every child's filters are
    // emptied too when the caption stayed in colour). 0 or fewer seconds
    // enable the button within the call. Nothing cancels a timed disable.
    static void setEnableByTime(const std::shared_ptr<rt::DisplayObject>& button, const std::string& text,
                                int seconds, const TimedOptions& options);
    static void setEnableByTime(const std::shared_ptr<rt::DisplayObject>& button, const std::string& text,
                                int seconds) {
        setEnableByTime(button, text, seconds, TimedOptions{});
    }
};
