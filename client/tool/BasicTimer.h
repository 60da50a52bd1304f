#pragma once
// A timer advanced by frame events instead of a platform timer: every frame
// adds the time that passed since the frame before, and each whole delay
// that has gathered (more than `delay` ms: a tick needs strictly more) sends
// "timer", several in one frame when frames run late, so the counts follow
// the runtime clock. After repeateCount ticks (0: without end) it sends
// "timerComplete" right after the last "timer" and stops.
//
// The time gathered survives stop and start: a 1000 ms timer stopped after
// 600 ms ticks a little more than 400 ms after it starts again. A listener
// may stop, reset or restart the timer from inside a tick; the frame's step
// ends as soon as the timer no longer runs (a reset clears what gathered).
// Every countdown label of the game runs on it.
//
// The owner holds the timer; a timer that dies stops, also when one of its
// own listeners drops it.
#include <cstdint>

#include "rt/core/EventDispatcher.h"

class BasicTimer : public rt::EventDispatcher {
public:
    explicit BasicTimer(int32_t delay = 1000, int32_t repeateCount = 0);
    ~BasicTimer() override;

    int32_t delay() const { return delay_; }
    // A delay below 1 ms acts as 1 ms.
    void setDelay(int32_t ms) { delay_ = ms; }
    int32_t repeateCount() const { return repeateCount_; }
    void setRepeateCount(int32_t n) { repeateCount_ = n; }
    int32_t currentCount() const { return currentCount_; }
    bool isRunnging() const { return running_; }
    int32_t offset() const { return int32_t(offset_); }

    void start();
    void stop();
    void reset();  // stop, and nothing gathered, no ticks counted

private:
    void frame();

    int32_t delay_;
    int32_t repeateCount_;
    int64_t offset_ = 0;
    int64_t currentTime_ = 0;
    int32_t currentCount_ = 0;
    bool running_ = false;
    rt::EventDispatcher frames_;  // hears the frame events, on screen or not
    rt::ListenerId frameListener_ = 0;
};
