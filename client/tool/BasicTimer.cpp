#include "tool/BasicTimer.h"

#include <algorithm>

#include "rt/core/Timers.h"

BasicTimer::BasicTimer(int32_t delay, int32_t repeateCount) : delay_(delay), repeateCount_(repeateCount) {}

BasicTimer::~BasicTimer() = default;

void BasicTimer::start() {
    if (running_) return;
    running_ = true;
    currentTime_ = rt::getTimer();
    frameListener_ = frames_.addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { frame(); });
}

void BasicTimer::stop() {
    if (!running_) return;
    running_ = false;
    frames_.removeEventListener(frameListener_);
    frameListener_ = 0;
}

void BasicTimer::reset() {
    stop();
    offset_ = 0;
    currentCount_ = 0;
}

void BasicTimer::frame() {
    const int64_t now = rt::getTimer();
    offset_ += now - currentTime_;
    currentTime_ = now;
    while (running_) {
        const int64_t delay = std::max<int32_t>(1, delay_);
        if (offset_ <= delay) break;
        offset_ -= delay;
        ++currentCount_;
        rt::TimerEvent tick(rt::TimerEvent::TIMER);
        if (repeateCount_ != 0 && currentCount_ == repeateCount_) {
            dispatchEvent(tick);
            rt::TimerEvent done(rt::TimerEvent::TIMER_COMPLETE);
            dispatchEvent(done);
            stop();
        } else {
            dispatchEvent(tick);
        }
    }
}
