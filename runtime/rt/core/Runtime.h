#pragma once
// The one runtime context of the program: clock, timers, the frame loop,
// I/O pollers, wall clock and random source. Everything runs on one thread.
//
// In a real run, loopOnce() is called by the main loop; it polls I/O, fires
// due timers and runs a frame when one is due, and idle() waits between the
// turns: until the next timer or frame, or sooner when the I/O that a
// waiter watches has something for the next turn. Tests install a manual clock
// and call advance(ms), which fires every timer tick and every frame that
// falls due in that span, in time order, with the clock set to each one's
// due time.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "rt/core/Clock.h"
#include "rt/core/EventDispatcher.h"

namespace rt {

// Something whose playhead the frame loop moves at the start of every frame,
// before the enterFrame listeners run (the display tree's clips).
class Playhead {
public:
    virtual void advancePlayhead() = 0;

protected:
    ~Playhead() = default;
};

class Runtime {
public:
    static Runtime& get();
    // Drops timers and pollers and restarts time (tests call this in SetUp).
    void reset(bool manualClock = true, double startMs = 0);

    // ---- time
    void useManualClock(double startMs = 0);
    void useRealClock();
    bool manual() const { return manual_ != nullptr; }
    const Clock& clock() const { return *clock_; }
    double nowMs() const { return clock_->nowMs(); }
    // Milliseconds since the runtime started.
    int64_t getTimer() const { return static_cast<int64_t>(nowMs() - startMs_); }
    double wallSeconds() const;  // seconds since 1970
    void setWallClock(std::function<double()> source) { wallClock_ = std::move(source); }
    std::mt19937& random() { return random_; }
    void seedRandom(uint32_t seed) { random_.seed(seed); }
    // Uniform in [0, 1).
    double randomUnit();

    // ---- timers
    using TimerId = uint64_t;
    // Runs fn after delayMs; with intervalMs > 0 again every intervalMs.
    TimerId schedule(double delayMs, std::function<void()> fn, double intervalMs = 0);
    bool cancel(TimerId id);
    bool scheduled(TimerId id) const;

    // ---- frames
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    uint64_t frameCount() const { return frameCount_; }
    // The clock when the latest frame began (before its playheads moved);
    // the lowest double before the first frame since the clock was set.
    double frameTime() const { return frameTime_; }
    using HookId = uint64_t;
    HookId addRenderHook(std::function<void()> fn);
    void removeRenderHook(HookId id);
    void runFrame();  // one frame now: playheads, enterFrame, exitFrame, render hooks

    // ---- I/O polling
    HookId addPoller(std::function<void()> fn);
    void removePoller(HookId id);
    void pump();  // every poller once, time unchanged

    // ---- waiting between turns
    // A waiter blocks for at most `ms` on the I/O it watches and returns
    // true as soon as that I/O is ready for the next turn (at once when it
    // has work that needs no waiting), false when the time passed. The HTTP
    // engine installs one while it has transfers.
    using Waiter = std::function<bool(double ms)>;
    HookId addWaiter(Waiter wait);
    void removeWaiter(HookId id);
    bool hasWaiters() const { return !waiters_.empty(); }
    // The main loop's wait after a turn: at most `ms` of real time, ended
    // early by a waiter; with no waiter a plain sleep. Returns true when a
    // waiter ended it.
    bool idle(double ms);

    // ---- driving
    void advance(double ms);  // manual clock only
    // One turn of the real loop. Returns milliseconds until the next due
    // timer or frame (0 when something is already due).
    double loopOnce();

    // ---- registries used by the display tree
    // The objects that listen for a frame event, in the order they began
    // to; each dispatcher keeps its own place (addFrameListener's answer)
    // and gives it back when its last listener of the type goes.
    size_t addFrameListener(EventType type, EventDispatcher* d);
    void removeFrameListener(EventType type, size_t place);
    size_t frameListenerCount(EventType type) const;
    void registerPlayhead(Playhead* head);
    void unregisterPlayhead(Playhead* head);

private:
    Runtime();
    struct TimerEntry {
        std::function<void()> fn;
        double due;
        double interval;
        uint64_t seq;
    };
    void broadcast(EventType type);
    bool fireNextTimerUpTo(double limit);
    double nextTimerDue();
    void dropStaleHeads();

    std::unique_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    double startMs_ = 0;
    std::function<double()> wallClock_;
    std::mt19937 random_;

    std::map<TimerId, TimerEntry> timers_;
    // Due times in a min-heap; entries whose timer was cancelled or
    // rescheduled (seq no longer matches) are dropped when they surface.
    struct Due {
        double due;
        uint64_t seq;
        TimerId id;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> dueHeap_;
    TimerId nextTimer_ = 1;
    uint64_t seq_ = 0;

    double frameRate_ = 30;
    // Frames fall due at frameOrigin_ + n * 1000 / frameRate_, computed from
    // the count so that no rounding error builds up.
    double frameOrigin_ = 0;
    uint64_t framesScheduled_ = 0;
    double nextFrameMs_ = 0;
    void restartFrames(double origin);
    void frameDone();
    uint64_t frameCount_ = 0;
    double frameTime_ = std::numeric_limits<double>::lowest();

    std::vector<std::pair<HookId, std::function<void()>>> renderHooks_;
    std::vector<std::pair<HookId, std::function<void()>>> pollers_;
    std::vector<std::pair<HookId, Waiter>> waiters_;
    HookId nextHook_ = 1;

    // A place given back is left empty (so that a walk under way skips it
    // and no place moves) and the list is packed when the empty places
    // outnumber the full ones and no walk is under way.
    struct FrameListeners {
        std::vector<EventDispatcher*> list;
        size_t empty = 0;
        int walks = 0;
    };
    void pack(EventType type, FrameListeners& listeners);
    std::array<FrameListeners, EventType::FRAME_TYPES> frameListeners_;
    std::vector<Playhead*> playheads_;
    int playheadWalks_ = 0;  // runFrame is moving the playheads
};

}  // namespace rt
