#pragma once
// Timeouts, intervals and timer objects on the runtime clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"

namespace rt {

using TimeoutId = uint64_t;

inline int64_t getTimer() { return Runtime::get().getTimer(); }
TimeoutId setTimeout(std::function<void()> fn, double delayMs);
TimeoutId setInterval(std::function<void()> fn, double delayMs);
void clearTimeout(TimeoutId id);
void clearInterval(TimeoutId id);

// Holds timers and stops them when destroyed (or on stop()): a timer that
// captures its owner lives in a scope the owner holds, so it never fires
// once the owner is gone. after() runs once, every() each period (at least
// 1 ms) until stopped. A callback may stop or re-arm its own scope, and may
// destroy the owner, scope included. The free setTimeout and setInterval
// are for work that captures nothing that can die before it runs.
class TimerScope {
public:
    TimerScope() = default;
    ~TimerScope() { stop(); }
    TimerScope(const TimerScope&) = delete;
    TimerScope& operator=(const TimerScope&) = delete;

    TimeoutId after(double delayMs, std::function<void()> fn);
    TimeoutId every(double periodMs, std::function<void()> fn);
    void stop();              // every timer of the scope
    void stop(TimeoutId id);  // one of them; another id does nothing
    // Some timer of the scope has still to fire.
    bool running() const;

private:
    TimeoutId hold(TimeoutId id);
    std::vector<TimeoutId> held_;
};

// A repeating timer that raises "timer" each delay and "timerComplete"
// after repeatCount ticks (0 repeats for ever).
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();  // stops and sets currentCount to 0
    bool running() const { return ticks_.running(); }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeat_; }
    void setRepeatCount(int n) { repeat_ = n; }
    double delay() const { return delay_; }
    void setDelay(double ms);

private:
    void tick();
    double delay_;
    int repeat_;
    int count_ = 0;
    TimerScope ticks_;
};

}  // namespace rt
