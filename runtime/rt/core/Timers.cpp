#include "rt/core/Timers.h"

#include <algorithm>
#include <memory>

namespace rt {

TimeoutId setTimeout(std::function<void()> fn, double delayMs) {
    return Runtime::get().schedule(delayMs, std::move(fn));
}

namespace {
// A zero interval counts as a very short one; keep it positive so an
// interval can never spin the loop.
double period(double ms) { return ms > 1 ? ms : 1; }
}  // namespace

TimeoutId setInterval(std::function<void()> fn, double delayMs) {
    const double d = period(delayMs);
    return Runtime::get().schedule(d, std::move(fn), d);
}

void clearTimeout(TimeoutId id) { Runtime::get().cancel(id); }
void clearInterval(TimeoutId id) { Runtime::get().cancel(id); }

TimeoutId TimerScope::after(double delayMs, std::function<void()> fn) {
    return hold(Runtime::get().schedule(delayMs, std::move(fn)));
}

TimeoutId TimerScope::every(double periodMs, std::function<void()> fn) {
    const double d = period(periodMs);
    return hold(Runtime::get().schedule(d, std::move(fn), d));
}

TimeoutId TimerScope::hold(TimeoutId id) {
    // Timers that fired once are gone from the runtime; forget them here so
    // that a scope re-armed for ever holds only what is still to come.
    const Runtime& runtime = Runtime::get();
    std::erase_if(held_, [&](TimeoutId h) { return !runtime.scheduled(h); });
    held_.push_back(id);
    return id;
}

void TimerScope::stop() {
    // Moved out first: a cancelled timer runs nothing, but keep the scope
    // consistent whatever the runtime does.
    auto held = std::move(held_);
    held_.clear();
    for (TimeoutId id : held) Runtime::get().cancel(id);
}

void TimerScope::stop(TimeoutId id) {
    auto it = std::find(held_.begin(), held_.end(), id);
    if (it == held_.end()) return;
    held_.erase(it);
    Runtime::get().cancel(id);
}

bool TimerScope::running() const {
    const Runtime& runtime = Runtime::get();
    return std::any_of(held_.begin(), held_.end(), [&](TimeoutId h) { return runtime.scheduled(h); });
}

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs > 1 ? delayMs : 1), repeat_(repeatCount) {}

Timer::~Timer() = default;

void Timer::start() {
    if (ticks_.running()) return;
    ticks_.every(delay_, [this] { tick(); });
}

void Timer::stop() { ticks_.stop(); }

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
