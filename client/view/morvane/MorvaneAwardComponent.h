#pragma once
// One counter of the dialogue event's reward display: an instance of
// "skin_morvane_effect" of "morvaneSwf" showing an icon kind (the frame of
// its child typeMc) and an amount of up to five digits on the digit clips
// num1 to num5 (frame d + 1 shows digit d; the clips after the amount's
// digits are hidden). Every digit rolls at 12 frames a second; every
// 400 ms one more settles on its value, from the last digit to the first.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/Timers.h"

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

class MorvaneAwardComponent {
public:
    static constexpr const char* LIBRARY = "morvaneSwf";
    static constexpr const char* SKIN_CLASS = "skin_morvane_effect";
    static constexpr size_t DIGITS = 5;
    static constexpr int32_t MAX_AMOUNT = 99999;
    static constexpr double ROLL_MS = 1000.0 / 12, SETTLE_MS = 400;

    MorvaneAwardComponent();
    ~MorvaneAwardComponent();
    MorvaneAwardComponent(const MorvaneAwardComponent&) = delete;
    MorvaneAwardComponent& operator=(const MorvaneAwardComponent&) = delete;

    // Shows the kind and starts rolling towards the amount (0 to 99999).
    void show(int32_t kind, int32_t amount);
    // The digits the clips show now, first to last ("" before show).
    std::string shownDigits() const;
    bool settled() const { return settled_ >= digits_.size(); }
    void stop() { timers_.stop(); }

    // Null when the library lacks the class.
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void roll();
    void settleNext();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> typeMc_;
    std::array<std::shared_ptr<rt::MovieClip>, DIGITS> numbers_;
    std::string digits_;  // the amount's digits
    size_t settled_ = 0;  // digits settled, counted from the last
    rt::TimerScope timers_;
};
