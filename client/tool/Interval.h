#pragma once
// A BasicTimer that calls a stored function on every tick. The owner holds
// it (the shared pointer the factories give) and drops it after dispose().
// Countdown labels show repeateCount() - currentCount() as the seconds
// left, with a delay of 1000 ms.
#include <functional>
#include <memory>
#include <utility>

#include "tool/BasicTimer.h"

class Interval : public BasicTimer {
public:
    using Callback = std::function<void()>;

    // A stopped timer; bind the call's arguments into the function.
    Interval(int32_t delay, int32_t repeateCount, Callback callBack);

    const Callback& callBack() const { return callBack_; }
    void setCallBack(Callback fn) { callBack_ = std::move(fn); }

    // Endless (repeateCount 0) and one-tick timers over fn(args...), not
    // started: callers set repeateCount where they count down, then start.
    template <class F, class... Args>
    static std::shared_ptr<Interval> setInterval(F fn, int32_t delay, Args... args) {
        return std::make_shared<Interval>(delay, 0, bind(std::move(fn), std::move(args)...));
    }
    template <class F, class... Args>
    static std::shared_ptr<Interval> setTimeOut(F fn, int32_t delay, Args... args) {
        return std::make_shared<Interval>(delay, 1, bind(std::move(fn), std::move(args)...));
    }

    // reset, and no further calls.
    void dispose();

private:
    template <class F, class... Args>
    static Callback bind(F fn, Args... args) {
        return [fn = std::move(fn), ... args = std::move(args)]() mutable { fn(args...); };
    }
    Callback callBack_;
};
