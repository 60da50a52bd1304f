#pragma once
// Timeouts, intervals and timer objects on the runtime clock.
#include <cstdint>
#include <functional>
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"

namespace rt {

using TimeoutId = uint64_t;

inline int64_t getTimer() { return Runtime::get().getTimer(); }
TimeoutId setTimeout(std::function<void()> fn, double delayMs);
TimeoutId setInterval(std::function<void()> fn, double delayMs);
void clearTimeout(TimeoutId id);
void clearInterval(TimeoutId id);

// A repeating timer that raises "timer" each delay and "timerComplete"
// after repeatCount ticks (0 repeats for ever).
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();  // stops and sets currentCount to 0
    bool running() const { return id_ != 0; }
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
    Runtime::TimerId id_ = 0;
};

}  // namespace rt
