#include "rt/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <thread>

#include "rt/core/Contained.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Trace.h"

namespace rt {

Runtime& Runtime::get() {
    // Never destroyed: display objects and dispatchers held by other
    // program-wide objects unregister from it while those are torn down at
    // exit, in an order no one controls.
    static Runtime* instance = new Runtime;
    return *instance;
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

void Runtime::frameDone() {
    ++framesScheduled_;
    nextFrameMs_ = frameOrigin_ + (double(framesScheduled_) * 1000.0) / frameRate_;
}

void Runtime::reset(bool manualClock, double startMs) {
    // The callbacks are destroyed only after the tables are empty: a callback
    // may own a scope whose destructor cancels its timer or removes its hook.
    {
        auto timers = std::move(timers_);
        auto pollers = std::move(pollers_);
        auto waiters = std::move(waiters_);
        auto renderHooks = std::move(renderHooks_);
        timers_.clear();
        pollers_.clear();
        waiters_.clear();
        renderHooks_.clear();
    }
    // Whatever those destructors added goes too.
    timers_.clear();
    pollers_.clear();
    waiters_.clear();
    renderHooks_.clear();
    dueHeap_ = {};
    frameCount_ = 0;
    frameRate_ = 30;
    wallClock_ = nullptr;
    random_.seed(12345);
    if (manualClock) useManualClock(startMs);
    else useRealClock();
}

void Runtime::useManualClock(double startMs) {
    auto c = std::make_unique<ManualClock>(startMs);
    manual_ = c.get();
    clock_ = std::move(c);
    startMs_ = startMs;
    frameTime_ = std::numeric_limits<double>::lowest();
    restartFrames(startMs);
}

void Runtime::useRealClock() {
    manual_ = nullptr;
    clock_ = std::make_unique<RealClock>();
    startMs_ = clock_->nowMs();
    frameTime_ = std::numeric_limits<double>::lowest();
    restartFrames(startMs_);
}

double Runtime::wallSeconds() const {
    if (wallClock_) return wallClock_();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Runtime::randomUnit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

Runtime::TimerId Runtime::schedule(double delayMs, std::function<void()> fn, double intervalMs) {
    TimerId id = nextTimer_++;
    TimerEntry entry{std::move(fn), nowMs() + std::max(0.0, delayMs), intervalMs > 0 ? intervalMs : 0, seq_++};
    dueHeap_.push({entry.due, entry.seq, id});
    timers_[id] = std::move(entry);
    return id;
}

bool Runtime::cancel(TimerId id) {
    // Taken out before it is destroyed: its callback may own the scope that
    // cancels it again.
    auto node = timers_.extract(id);
    return !node.empty();
}

bool Runtime::scheduled(TimerId id) const { return timers_.count(id) > 0; }

void Runtime::setFrameRate(double fps) {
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

void Runtime::pump() {
    std::erase_if(pollers_, [](auto& p) { return !p.second; });
    auto snapshot = pollers_;
    for (auto& poller : snapshot) {
        const HookId id = poller.first;
        bool still = std::any_of(pollers_.begin(), pollers_.end(), [id](auto& p) { return p.first == id && p.second; });
        if (still) contained("a poller", poller.second);
    }
}

Runtime::HookId Runtime::addWaiter(Waiter wait) {
    waiters_.emplace_back(nextHook_, std::move(wait));
    return nextHook_++;
}

void Runtime::removeWaiter(HookId id) {
    std::erase_if(waiters_, [&](auto& w) { return w.first == id; });
}

bool Runtime::idle(double ms) {
    auto ask = [](const Waiter& wait, double slice) {
        bool woke = false;
        contained("a waiter", [&] { woke = wait(slice); });
        return woke;
    };
    if (waiters_.empty()) {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
        return false;
    }
    if (waiters_.size() == 1) {
        const Waiter wait = waiters_.front().second;  // a copy: it may remove itself
        return ask(wait, std::max(0.0, ms));
    }
    // Only one can block at a time: each waits in turn for a short slice.
    RealClock real;
    const double end = real.nowMs() + std::max(0.0, ms);
    for (;;) {
        const auto turn = waiters_;
        for (const auto& w : turn) {
            const double left = end - real.nowMs();
            if (ask(w.second, std::clamp(left, 0.0, 1.0))) return true;
            if (left <= 0) return false;
        }
        if (waiters_.empty()) return false;
    }
}

void Runtime::dropStaleHeads() {
    while (!dueHeap_.empty()) {
        const Due& top = dueHeap_.top();
        auto it = timers_.find(top.id);
        if (it != timers_.end() && it->second.seq == top.seq) return;
        dueHeap_.pop();
    }
}

double Runtime::nextTimerDue() {
    dropStaleHeads();
    return dueHeap_.empty() ? std::numeric_limits<double>::infinity() : dueHeap_.top().due;
}

// Fires the earliest timer due at or before limit (ties in scheduling
// order). Returns false when none is due.
bool Runtime::fireNextTimerUpTo(double limit) {
    dropStaleHeads();
    if (dueHeap_.empty() || dueHeap_.top().due > limit) return false;
    Due top = dueHeap_.top();
    dueHeap_.pop();
    auto it = timers_.find(top.id);
    double due = top.due;
    if (manual_ && manual_->nowMs() < due) manual_->set(due);
    std::function<void()> fn;
    if (it->second.interval > 0) {
        it->second.due = due + it->second.interval;
        it->second.seq = seq_++;
        dueHeap_.push({it->second.due, it->second.seq, top.id});
        fn = it->second.fn;  // a copy: the callback may cancel its own timer
    } else {
        fn = std::move(it->second.fn);
        timers_.erase(it);
    }
    if (fn) contained("a timer", fn);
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
    for (int guard = 0; guard < 1000 && fireNextTimerUpTo(now); ++guard) {}
    now = nowMs();
    if (now >= nextFrameMs_) {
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
    frameTime_ = nowMs();
    // Playheads move first, then the enterFrame listeners run. Playheads
    // made meanwhile wait for the next frame; those that die meanwhile leave
    // an empty slot, closed once the walk is over.
    ++playheadWalks_;
    const size_t count = playheads_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Playhead* h = playheads_[i]) contained("a clip frame", [h] { h->advancePlayhead(); });
    }
    if (--playheadWalks_ == 0) std::erase(playheads_, nullptr);
    broadcast(EventType::ENTER_FRAME);
    broadcast(EventType::EXIT_FRAME);
    auto hooks = renderHooks_;
    for (auto& hook : hooks) contained("a render hook", hook.second);
}

void Runtime::broadcast(EventType type) {
    FrameListeners& listeners = frameListeners_[type.index()];
    // Listeners added during the broadcast wait for the next frame; objects
    // that died or stopped listening meanwhile left their places empty.
    ++listeners.walks;
    const size_t count = listeners.list.size();
    const char* what = type.text().c_str();
    for (size_t i = 0; i < count; ++i) {
        EventDispatcher* d = listeners.list[i];
        if (!d) continue;
        Event e(type);
        contained(what, [&] { d->dispatchEvent(e); });
    }
    if (--listeners.walks == 0 && listeners.empty * 2 > listeners.list.size()) pack(type, listeners);
}

size_t Runtime::addFrameListener(EventType type, EventDispatcher* d) {
    auto& list = frameListeners_[type.index()].list;
    list.push_back(d);
    return list.size() - 1;
}

void Runtime::removeFrameListener(EventType type, size_t place) {
    FrameListeners& listeners = frameListeners_[type.index()];
    if (place >= listeners.list.size() || !listeners.list[place]) return;
    listeners.list[place] = nullptr;
    ++listeners.empty;
    if (listeners.walks == 0 && listeners.empty * 2 > listeners.list.size()) pack(type, listeners);
}

size_t Runtime::frameListenerCount(EventType type) const {
    const FrameListeners& listeners = frameListeners_[type.index()];
    return listeners.list.size() - listeners.empty;
}

void Runtime::pack(EventType type, FrameListeners& listeners) {
    auto& list = listeners.list;
    size_t kept = 0;
    for (EventDispatcher* d : list) {
        if (!d) continue;
        d->slotOf(type)->frameSlot = kept;
        list[kept++] = d;
    }
    list.resize(kept);
    listeners.empty = 0;
}

void Runtime::registerPlayhead(Playhead* head) { playheads_.push_back(head); }

void Runtime::unregisterPlayhead(Playhead* head) {
    if (playheadWalks_ > 0) std::replace(playheads_.begin(), playheads_.end(), head, static_cast<Playhead*>(nullptr));
    else std::erase(playheads_, head);
}

}  // namespace rt
