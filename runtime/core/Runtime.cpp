/*
 * Drives the program's time: one process-wide object holds the clock, the timers, the frame
 * schedule, and the lists of pollers, clips and broadcast listeners. With the real clock a caller
 * runs loopOnce() repeatedly and may wait as long as it returns; with a manual clock advance()
 * steps through the same timers and frames in order of due time. Both run the pollers before they
 * look at timers and frames. Callbacks may change these lists while they run, so the loops over
 * pollers, clips and listeners use a copy and check the live list before each call.
 */
#include "core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/EventDispatcher.h"
#include "display/MovieClip.h"

namespace rt {

Runtime& Runtime::get() {
    static Runtime instance;
    return instance;
}

Runtime::Runtime() : clock_(std::make_unique<RealClock>()), random_(std::random_device{}()) {
    startMs_ = clock_->nowMs();
    restartFrames(startMs_);
}

void Runtime::restartFrames(double origin) {
    frameOrigin_ = origin;
    framesScheduled_ = 1;
    nextFrameMs_ = frameOrigin_ + 1000.0 / frameRate_;
}

// Works from the origin and the frame count instead of adding one interval each time, so rounding
// does not pile up: from origin 0 at 30 frames a second, the third frame is due at 3 * 1000 / 30 =
// 100 ms.
void Runtime::frameDone() {
    ++framesScheduled_;
    nextFrameMs_ = frameOrigin_ + (double(framesScheduled_) * 1000.0) / frameRate_;
}

// The fixed seed makes randomUnit() repeat its sequence after each reset. Clips and broadcast
// listeners stay registered, and the id counters run on, so an old timer id cannot match a new
// timer. The frame rate is set before the clock, because restarting the frames divides by it.
void Runtime::reset(bool manualClock, double startMs) {
    timers_.clear();
    pollers_.clear();
    renderHooks_.clear();
    frameCount_ = 0;
    frameRate_ = 30;
    wallClock_ = nullptr;
    random_.seed(12345);
    if (manualClock) useManualClock(startMs);
    else useRealClock();
}

void Runtime::useManualClock(double startMs) {
    auto c = std::make_unique<ManualClock>(startMs);
    // A plain pointer into the object that clock_ owns; it must change whenever clock_ is
    // replaced.
    manual_ = c.get();
    clock_ = std::move(c);
    startMs_ = startMs;
    restartFrames(startMs);
}

void Runtime::useRealClock() {
    manual_ = nullptr;
    clock_ = std::make_unique<RealClock>();
    startMs_ = clock_->nowMs();
    restartFrames(startMs_);
}

double Runtime::wallSeconds() const {
    if (wallClock_) return wallClock_();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Runtime::randomUnit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

// A negative delay counts as 0, and an interval of 0 or less makes a timer that fires once. The
// sequence number decides between timers due at the same time.
Runtime::TimerId Runtime::schedule(double delayMs, std::function<void()> fn, double intervalMs) {
    TimerId id = nextTimer_++;
    timers_[id] = TimerEntry{std::move(fn), nowMs() + std::max(0.0, delayMs),
                             intervalMs > 0 ? intervalMs : 0, seq_++};
    return id;
}

bool Runtime::cancel(TimerId id) { return timers_.erase(id) > 0; }

bool Runtime::scheduled(TimerId id) const { return timers_.count(id) > 0; }

void Runtime::setFrameRate(double fps) {
    // Frame times divide by the rate, so zero and negative values are ignored.
    if (fps <= 0) return;
    frameRate_ = fps;
    restartFrames(nowMs());
}

Runtime::HookId Runtime::addRenderHook(std::function<void()> fn) {
    renderHooks_.emplace_back(nextHook_, std::move(fn));
    return nextHook_++;
}

void Runtime::removeRenderHook(HookId id) {
    std::erase_if(renderHooks_, [&](auto& h) { return h.first == id; });
}

Runtime::HookId Runtime::addPoller(std::function<void()> fn) {
    pollers_.emplace_back(nextHook_, std::move(fn));
    return nextHook_++;
}

void Runtime::removePoller(HookId id) {
    for (auto& p : pollers_)
        if (p.first == id) p.second = nullptr;  // compacted at the next pump
}

// A poller added during the pass waits for the next pump, and one removed before its turn is
// skipped.
void Runtime::pump() {
    std::erase_if(pollers_, [](auto& p) { return !p.second; });
    auto snapshot = pollers_;
    for (auto& [id, fn] : snapshot) {
        bool still = std::any_of(pollers_.begin(), pollers_.end(),
                                 [&](auto& p) { return p.first == id && p.second; });
        if (still) fn();
    }
}

double Runtime::nextTimerDue() const {
    double best = std::numeric_limits<double>::infinity();
    for (auto& [id, t] : timers_) best = std::min(best, t.due);
    return best;
}

// Fires the earliest timer due at or before limit (ties in scheduling
// order). Returns false when none is due.
bool Runtime::fireNextTimerUpTo(double limit) {
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.due > limit) continue;
        if (best == timers_.end() || it->second.due < best->second.due ||
            (it->second.due == best->second.due && it->second.seq < best->second.seq))
            best = it;
    }
    if (best == timers_.end()) return false;
    TimerId id = best->first;
    double due = best->second.due;
    // The manual clock moves to the due time first, so the callback reads that time from nowMs();
    // it is never set back here.
    if (manual_ && manual_->nowMs() < due) manual_->set(due);
    std::function<void()> fn;
    if (best->second.interval > 0) {
        // Counts from the old due time, not from now, so a late call does not shift the rhythm: a
        // 100 ms timer due at 100 and fired at 130 is due again at 200. The new sequence number
        // puts it behind timers already waiting for that same time.
        best->second.due = due + best->second.interval;
        best->second.seq = seq_++;
        fn = best->second.fn;  // copy: the callback may cancel its own timer
    } else {
        // A single timer is erased before its callback runs, so scheduled() already answers false
        // inside it.
        fn = std::move(best->second.fn);
        timers_.erase(best);
    }
    (void)id;
    if (fn) fn();
    return true;
}

void Runtime::advance(double ms) {
    if (!manual_) return;
    double target = manual_->nowMs() + std::max(0.0, ms);
    pump();
    for (;;) {
        double timerDue = nextTimerDue();
        double frameDue = nextFrameMs_;
        if (std::min(timerDue, frameDue) > target) break;
        if (timerDue <= frameDue) {
            fireNextTimerUpTo(timerDue);
        } else {
            // The larger value keeps the clock from stepping back when the frame was due earlier
            // than the present time.
            manual_->set(std::max(manual_->nowMs(), frameDue));
            frameDone();
            runFrame();
        }
        pump();
    }
    manual_->set(target);
}

double Runtime::loopOnce() {
    pump();
    double now = nowMs();
    // Timers due now; each tick of an interval that fell behind fires, but
    // never more than a bounded number per turn so a long stall cannot hang
    // the loop.
    for (int guard = 0; guard < 1000 && fireNextTimerUpTo(now); ++guard) {
    }
    now = nowMs();
    if (now >= nextFrameMs_) {
        // The schedule moves on before the frame runs, so a frame rate set inside the frame keeps
        // its own restart. After a stall one frame runs: at 30 frames a second, due at 33.3 but
        // reached at 200, the next time of 66.7 is past, so counting restarts at 200 and the next
        // is due at 233.3.
        frameDone();
        if (nextFrameMs_ < now) restartFrames(now);  // drop missed frames
        runFrame();
    }
    now = nowMs();
    double wait = std::min(nextTimerDue(), nextFrameMs_) - now;
    return std::max(0.0, wait);
}

void Runtime::runFrame() {
    ++frameCount_;
    // Playheads move first, then the enterFrame listeners run.
    auto clips = clips_;
    for (MovieClip* c : clips) {
        // An earlier clip may have unregistered this one, so the pointer is looked up before it is
        // used.
        if (std::find(clips_.begin(), clips_.end(), c) != clips_.end()) c->advancePlayhead();
    }
    broadcast(Event::ENTER_FRAME);
    broadcast(Event::EXIT_FRAME);
    auto hooks = renderHooks_;
    for (auto& [id, fn] : hooks) fn();
}

void Runtime::broadcast(const std::string& type) {
    auto it = broadcast_.find(type);
    if (it == broadcast_.end()) return;
    auto snapshot = it->second;
    for (EventDispatcher* d : snapshot) {
        auto& live = broadcast_[type];
        if (std::find(live.begin(), live.end(), d) == live.end()) continue;
        Event e(type);
        d->dispatchEvent(e);
    }
}

void Runtime::registerBroadcast(const std::string& type, EventDispatcher* d) {
    auto& list = broadcast_[type];
    // Registering twice has no effect, so a dispatcher gets one event per broadcast.
    if (std::find(list.begin(), list.end(), d) == list.end()) list.push_back(d);
}

void Runtime::unregisterBroadcast(const std::string& type, EventDispatcher* d) {
    auto it = broadcast_.find(type);
    if (it != broadcast_.end()) std::erase(it->second, d);
}

void Runtime::registerClip(MovieClip* clip) { clips_.push_back(clip); }

void Runtime::unregisterClip(MovieClip* clip) { std::erase(clips_, clip); }

}  // namespace rt
