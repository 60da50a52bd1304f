#include "tool/Interval.h"

Interval::Interval(int32_t delay, int32_t repeateCount, Callback callBack)
    : BasicTimer(delay, repeateCount), callBack_(std::move(callBack)) {
    addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) {
        if (auto fn = callBack_) fn();  // a copy: the call may replace it
    });
}

void Interval::dispose() {
    reset();
    callBack_ = nullptr;
}
