#include "rt/core/Timers.h"

#include <memory>

namespace rt {

TimeoutId setTimeout(std::function<void()> fn, double delayMs) {
    return Runtime::get().schedule(delayMs, std::move(fn));
}

TimeoutId setInterval(std::function<void()> fn, double delayMs) {
    // A zero interval counts as a very short one; keep it positive so
    // an interval can never spin the loop.
    double d = delayMs > 1 ? delayMs : 1;
    return Runtime::get().schedule(d, std::move(fn), d);
}

void clearTimeout(TimeoutId id) { Runtime::get().cancel(id); }
void clearInterval(TimeoutId id) { Runtime::get().cancel(id); }

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs > 1 ? delayMs : 1), repeat_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (id_) return;
    id_ = Runtime::get().schedule(
        delay_, [this] { tick(); }, delay_);
}

void Timer::stop() {
    if (!id_) return;
    Runtime::get().cancel(id_);
    id_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms) {
    delay_ = ms > 1 ? ms : 1;
    if (running()) {
        stop();
        start();
    }
}

void Timer::tick() {
    ++count_;
    bool finished = repeat_ > 0 && count_ >= repeat_;
    if (finished) stop();
    // A "timer" listener may destroy the timer.
    const LifeToken life = lifeToken();
    TimerEvent e(TimerEvent::TIMER);
    dispatchEvent(e);
    if (finished && life.alive()) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

}  // namespace rt
