/*
 * Files motions under named lanes and steps each one from a repeating timer, where its lane has a
 * clock, until it ends, is stopped or loses its target. start() adds an entry; a timer callback
 * then leads to run(), on a shared clock by way of beat(), which walks a copy of the entry list.
 * An entry is marked gone and taken off the list before its motion's ended() or stopped() is
 * called, so those calls may themselves start motions or drop lanes.
 */
#include "tool/MotionRunner.h"

#include <algorithm>
#include <map>

#include "GameLogic/ClassReset.h"
#include "rt/display/DisplayObject.h"

namespace {

std::map<std::string, std::shared_ptr<MotionLane>>& lanes() {
    static std::map<std::string, std::shared_ptr<MotionLane>> all;
    return all;
}

// Zero, negative and NaN values also give 1, as max keeps its first argument unless the second is
// greater; 7.5 stays 7.5.
double clockInterval(double ms) { return std::max(1.0, ms); }

}  // namespace

// ------------------------------------------------------------ lanes

void MotionLane::setInterval(double ms) {
    intervalMs_ = ms;
    if (clock_ != MotionClock::Shared || !ticking()) return;
    timer_.stop();
    MotionRunner::startSharedClock(*this);
}

bool MotionLane::empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const auto& e) { return !e->target.expired() && e->motion->running(); });
}

bool MotionLane::ticking() const { return timer_.running(); }

// Callers hold the entry outside entries_, in a copy of the list or a locked pointer, so the
// reference stays valid while the erase moves elements. The flag tells a beat that still has the
// entry in its copy to skip it.
void MotionLane::remove(const std::shared_ptr<Entry>& entry) {
    entry->gone = true;
    entry->timer.stop();
    std::erase(entries_, entry);
}

void MotionLane::purge() {
    for (const auto& e : std::vector(entries_))
        if (e->target.expired() || !e->motion->running()) remove(e);
}

void MotionLane::stopClockWhenIdle() {
    if (!entries_.empty()) return;
    timer_.stop();
}

// ------------------------------------------------------------ the runner

std::shared_ptr<MotionLane> MotionRunner::findLane(const std::string& name) {
    auto it = lanes().find(name);
    return it == lanes().end() ? nullptr : it->second;
}

void MotionRunner::addLane(const std::string& name, std::shared_ptr<MotionLane> lane) {
    lanes()[name] = std::move(lane);
}

void MotionRunner::start(MotionLane& lane, const std::shared_ptr<rt::DisplayObject>& target,
                         std::shared_ptr<Motion> motion) {
    if (!target || !motion) return;
    // Without a clock no beat clears the lane, so finished motions stay listed until a purge here
    // or in stop(), or until the lane is dropped.
    lane.purge();
    auto entry = std::make_shared<MotionLane::Entry>();
    entry->target = target;
    entry->motion = std::move(motion);
    lane.entries_.push_back(entry);
    switch (lane.clock_) {
    case MotionClock::Shared:
        // A running clock is left alone, so the new motion's first step may come sooner than one
        // interval.
        if (!lane.ticking()) startSharedClock(lane);
        break;
    case MotionClock::Own: {
        const double d = clockInterval(lane.intervalMs_);
        // The lane owns the entry and the entry owns its timer; strong captures here would form a
        // cycle that keeps both alive.
        std::weak_ptr<MotionLane> weakLane = lane.weak_from_this();
        std::weak_ptr<MotionLane::Entry> weakEntry = entry;
        entry->timer.every(d, [weakLane, weakEntry] {
            auto l = weakLane.lock();
            auto e = weakEntry.lock();
            if (l && e && !e->gone) run(*l, e);
        });
        break;
    }
    case MotionClock::None: break;
    }
}

void MotionRunner::startSharedClock(MotionLane& lane) {
    const double d = clockInterval(lane.intervalMs_);
    std::weak_ptr<MotionLane> weakLane = lane.weak_from_this();
    lane.timer_.every(d, [weakLane] {
        if (auto l = weakLane.lock()) beat(l);
    });
}

void MotionRunner::beat(const std::shared_ptr<MotionLane>& lane) {
    lane->beat();
    for (const auto& entry : std::vector(lane->entries_))
        if (!entry->gone) run(*lane, entry);
    lane->stopClockWhenIdle();
}

void MotionRunner::run(MotionLane& lane, const std::shared_ptr<MotionLane::Entry>& entry) {
    auto target = entry->target.lock();
    if (!target || !entry->motion->running()) {
        lane.remove(entry);
        lane.stopClockWhenIdle();
        return;
    }
    // The entry keeps the motion alive while it steps, even when the step
    // stops it or resets the runner.
    if (entry->motion->step(*target) || entry->gone) return;
    // Removal and the clock check come before ended(): when the last motion ends, the clock stops,
    // and a motion started from ended() finds it idle and starts it with a full interval.
    lane.remove(entry);
    lane.stopClockWhenIdle();
    entry->motion->ended(*target);
}

std::shared_ptr<Motion> MotionRunner::find(const MotionLane& lane, const rt::DisplayObject* target) {
    if (!target) return nullptr;
    for (const auto& e : lane.entries_) {
        auto live = e->target.lock();
        if (live && live.get() == target && e->motion->running()) return e->motion;
    }
    return nullptr;
}

std::vector<MotionRunner::Running> MotionRunner::running(const MotionLane& lane) {
    std::vector<Running> out;
    for (const auto& e : lane.entries_)
        if (auto live = e->target.lock(); live && e->motion->running()) out.push_back({std::move(live), e->motion});
    return out;
}

int MotionRunner::stop(MotionLane& lane, const rt::DisplayObject* target) {
    int n = 0;
    for (const auto& e : std::vector(lane.entries_)) {
        auto live = e->target.lock();
        if (!target || !live || live.get() != target) continue;
        lane.remove(e);
        e->motion->stopped();
        ++n;
    }
    lane.purge();
    lane.stopClockWhenIdle();
    return n;
}

std::vector<MotionRunner::Running> MotionRunner::stopAll(MotionLane& lane) {
    std::vector<Running> out = running(lane);
    dropLane(lane);
    return out;
}

void MotionRunner::dropLane(MotionLane& lane) {
    // The list is emptied and every entry marked and silenced before the first stopped() call, so
    // a motion started from stopped() lands in the fresh list and survives.
    const auto entries = std::move(lane.entries_);
    lane.entries_.clear();
    lane.stopClockWhenIdle();
    for (const auto& e : entries) {
        e->gone = true;
        e->timer.stop();
    }
    // A motion whose target has died has ended already, silently.
    for (const auto& e : entries)
        if (!e->target.expired()) e->motion->stopped();
}

void MotionRunner::drop(const std::string& name) {
    auto lane = findLane(name);
    if (!lane) return;
    // Unregistered first, so a lane() call from stopped() makes a new lane; the local pointer
    // keeps the old one alive meanwhile.
    lanes().erase(name);
    dropLane(*lane);
}

void MotionRunner::reset() {
    auto all = std::move(lanes());
    lanes().clear();
    for (auto& [name, lane] : all) dropLane(*lane);
}

// The motions under way, their clocks and what their lanes share.
GAME_CLASS_RESET(MotionRunner, Game) { MotionRunner::reset(); }
