/*
 * Raises timer events from the frame clock. Each frame adds the elapsed time to offset_ and spends
 * it one delay at a time, so a slow frame can raise several ticks. stop() keeps the unspent rest
 * and the count for the next start(); reset() clears both.
 */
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
    // A listener may drop the timer: after each event it is asked first.
    const rt::LifeToken life = lifeToken();
    while (running_) {
        // A delay below 1 counts as 1, since 0 would never use up the offset.
        const int64_t delay = std::max<int32_t>(1, delay_);
        // With delay 100 and offset_ 250, two ticks leave 50; exactly 100 raises none until more
        // time has passed.
        if (offset_ <= delay) break;
        offset_ -= delay;
        ++currentCount_;
        const bool last = repeateCount_ != 0 && currentCount_ == repeateCount_;
        rt::TimerEvent tick(rt::TimerEvent::TIMER);
        dispatchEvent(tick);
        if (!life.alive()) return;
        if (last) {
            rt::TimerEvent done(rt::TimerEvent::TIMER_COMPLETE);
            dispatchEvent(done);
            if (!life.alive()) return;
            stop();
        }
    }
}
