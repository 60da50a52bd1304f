/*
 * Button presses, timer ticks and leaving the field all end in setValue, which limits the number,
 * writes the field and reports it. A press steps once and starts the timer; held_ carries the
 * direction to the ticks.
 */
#include "view/comm/NumericStepper.h"

#include <charconv>

#include "rt/core/Trace.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"

NumericStepper::NumericStepper(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    auto down = skin_ ? skin_->getChildByName("downBtn") : nullptr;
    auto up = skin_ ? skin_->getChildByName("upBtn") : nullptr;
    input_ = skin_ ? std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("input")) : nullptr;
    if (!down || !up || !input_) {
        rt::trace("NumericStepper: the skin lacks \"input\", \"downBtn\" or \"upBtn\"; the stepper does not step");
        // Also makes fieldNumber() return the stored value; setValue still limits, stores and
        // reports.
        input_ = nullptr;
        return;
    }
    input_->setRestrict("0-9.");
    repeat_.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) {
        // The first tick comes after the long delay and switches to the short one.
        if (repeat_.delay() != REPEAT_RATE) repeat_.setDelay(REPEAT_RATE);
        step();
    });
    auto wire = [this](rt::DisplayObject& button, int direction) {
        listeners_.listen(button, rt::MouseEvent::MOUSE_DOWN, [this, direction](rt::Event&) { press(direction); });
        listeners_.listen(button, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { stopRepeat(); });
        listeners_.listen(button, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { stopRepeat(); });
    };
    wire(*down, -1);
    wire(*up, 1);
    listeners_.listen(*input_, rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { setValue(fieldNumber()); });
}

NumericStepper::~NumericStepper() = default;

double NumericStepper::fieldNumber() const {
    if (!input_) return value_;
    const std::string text = input_->text();
    double number = 0;  // 0 without a leading number
    // Leaves number at 0 when nothing can be read, and throws nothing.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void NumericStepper::setValue(double v) {
    if (v > maximum_) v = maximum_;
    else if (v < minimum_) v = minimum_;
    value_ = v;
    if (input_) input_->setText(StringTool::realText(v));
    rt::Event change(rt::Event::CHANGE);
    dispatchEvent(change);
}

void NumericStepper::setMaxChars(int n) {
    if (input_) input_->setMaxChars(n);
}

void NumericStepper::setRestrict(const std::string& allowed) {
    if (input_) input_->setRestrict(allowed);
}

void NumericStepper::press(int direction) {
    held_ = direction;
    repeat_.reset();
    // The previous hold may have left the short delay set.
    repeat_.setDelay(REPEAT_DELAY);
    step();
    repeat_.start();
}

void NumericStepper::step() {
    // Starts from the field, not value_, so digits typed but not yet taken count: with "7" typed
    // over a value of 1, up gives 8. At a maximum of 10, a further step stays at 10.
    if (held_ != 0) setValue(fieldNumber() + held_);
}

void NumericStepper::stopRepeat() {
    held_ = 0;
    repeat_.reset();
    repeat_.setDelay(REPEAT_DELAY);
}
