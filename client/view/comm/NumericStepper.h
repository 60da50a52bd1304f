#pragma once
// A number field with a down and an up button, over an editor-drawn skin:
// the text field "input" (digits and "." only), the buttons "downBtn" and
// "upBtn"; all three are required.
//
// A press on a button steps the number shown in the field by 1 at once
// (an empty field reads as 0), again 500 ms later and then every 35 ms
// while the button is held; releasing it or sliding off it stops the
// repeat. Leaving the field takes the typed number. Every write of `value`
// is held within minimum and maximum, written into the field and sends a
// plain "change", also when the value did not change.
//
// A field text that is no number reads as its leading number ("1.2.3"
// reads as 1.2), or 0 when it has none.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class TextField;
}

class NumericStepper : public rt::EventDispatcher {
public:
    static constexpr double REPEAT_DELAY = 500;  // first repeat after a press
    static constexpr double REPEAT_RATE = 35;    // then every 35 ms

    explicit NumericStepper(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~NumericStepper() override;

    double value() const { return value_; }
    // Above maximum becomes maximum, otherwise below minimum becomes
    // minimum; written into the field; "change".
    void setValue(double v);
    // Plain stores: the value is held within them at its next write.
    double minimum() const { return minimum_; }
    void setMinimum(double v) { minimum_ = v; }
    double maximum() const { return maximum_; }
    void setMaximum(double v) { maximum_ = v; }

    void setMaxChars(int n);
    void setRestrict(const std::string& allowed);
    // The field itself (null when the skin lacks it).
    const std::shared_ptr<rt::TextField>& input() const { return input_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

    // The number the field shows.
    double fieldNumber() const;

private:
    void press(int direction);
    void step();
    void stopRepeat();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> input_;
    double minimum_ = 0;
    double maximum_ = 10;
    double value_ = 1;
    int held_ = 0;  // -1 down, 1 up, 0 none
    rt::Timer repeat_{REPEAT_DELAY};
    rt::ListenerScope listeners_;
};
