#pragma once
// Text field tools every screen uses: the factory of plain fields, the
// shortening of rich text to a field's width, the number roll inside a text
// pattern and the floating text. Rolls and moves run on the tween engine
// with its default easing; a rolled value shows cut to a whole number and
// the last update shows the end value exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "rt/tween/Tween.h"

namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class TextTool {
public:
    struct Style {
        uint32_t color = 0;
        bool wordWrap = false;
        bool selectable = false;
        int size = 12;
        int leading = 0;
        std::string font = "_sans";
        std::string autoSize = "left";
        std::string align = "left";
        bool bold = false;
    };
    // A new field; colour, size, font, leading, alignment and bold form its
    // default format.
    static std::shared_ptr<rt::TextField> text(const Style& style);
    static std::shared_ptr<rt::TextField> text() { return text(Style{}); }

    // Shortens the HTML to the field's width (minus 2) with "...", keeping
    // every tag (links and colours stay intact), sets it as the field's HTML
    // and returns it; a text that fits is set unchanged. A text that has to
    // be cut and holds a "<" without its ">" leaves the field unchanged
    // (one diagnostic line "htmlText代码填写不标准引发的错误") and gives "".
    // An entity ("&amp;") counts as the one character it shows.
    static std::string setAdaptText(rt::TextField& field, const std::string& html);

    struct RollOptions {
        double seconds = 1;
        double delay = 0;
        std::function<void()> callback{};
        bool html = true;
    };
    // Rolls a number from `from` to `to` inside the pattern (its first
    // "{x}" replaced by the value), as HTML or plain text. Before the delay
    // the field keeps what it showed. Returns the running tween.
    static rt::TweenHandle scrollNumberStr(const std::shared_ptr<rt::TextField>& field, const std::string& pattern,
                                           int32_t from, int32_t to, const RollOptions& options);

    // A green 12-pixel text from the pool of fields, moved from the start to
    // the end point in `seconds`, then back to the pool; then the callback.
    static void tweenTextField(const std::string& text, const std::shared_ptr<rt::DisplayObjectContainer>& container,
                               double startX, double startY, double endX, double endY, double seconds,
                               std::function<void()> callback = {});

    // Moves a number from `from` to `to` over `seconds` after `delay` on
    // the tween of `target`, handing each value, cut to a whole number (the
    // last one exactly `to`), to `show`; then `done`.
    static rt::TweenHandle rollNumber(rt::TweenTarget target, int32_t from, int32_t to, double seconds, double delay,
                                      std::function<void(int64_t)> show, std::function<void()> done = {});

    // The pattern with its first "{x}" replaced.
    static std::string fill(const std::string& pattern, const std::string& value);
};

// The number roll of a plain text field, one roll per field: a new roll
// stops the one running (whose callback then never runs).
class ScrollTextTool {
public:
    static void scroll(const std::shared_ptr<rt::TextField>& field, int32_t from, int32_t to, double seconds = 1,
                       double delay = 0, std::function<void()> callback = {});
};
