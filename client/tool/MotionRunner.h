#pragma once
// The one registry of the motions that tools start on display objects: the
// shakes, flickers, pulses, thrown arcs, glides and number rolls. The tools
// (ShakeEffect, EffectUtils, RedHpAlertTool, MoveTool, ScrollTextTool) are
// fronts that say what a step does; the runner keeps the motions, their
// clocks and what each kind shares, and one reset drops them all.
//
// A motion belongs to a lane: a named kind of motion with its clock, made on
// first use and kept with what its motions share (a swing's phase, a delay
// factor) until it is dropped or the runner is reset. The clock of a lane is
//   Shared  one repeating timer for all its motions, started by the first
//           motion and stopped when none is left; each beat runs the lane's
//           beat(), then the step of every motion in start order;
//   Own     a repeating timer per motion, its first beat one interval after
//           the motion starts;
//   None    no timer: the motion runs by itself (a tween of the engine,
//           TweenMotion) and the lane keeps it so that it can be found,
//           replaced and stopped.
// Steps run on timers of the runtime clock at their exact interval (the
// tween engine moves on frames, which would change the rhythm of a 10 or
// 30 ms step), so tests drive them with the manual clock. Intervals below
// 1 ms count as 1 ms.
//
// A motion holds its target weakly and ends with it: one whose target has
// died is dropped at its next beat, silently (no step, no ended()). Lookups
// compare live targets only, so an object that comes to lie at a dead
// one's address never finds the dead one's motions.
//
// Steps may start, stop and look up motions and reset the runner: a motion
// stopped during a beat (or dropped by a reset) does not step in it any
// more, and one started during a beat first steps on the next. Lanes are
// held by shared pointers and may be dropped while in use: a front asks for
// its lane in each call instead of keeping it.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/tween/Tween.h"

namespace rt {
class DisplayObject;
}

class MotionRunner;

// What a motion does on each beat of its clock.
class Motion {
public:
    virtual ~Motion() = default;
    // One step, with the target alive. False ends the motion: the runner
    // drops it, then calls ended().
    virtual bool step(rt::DisplayObject& target) = 0;
    // After the step that ended the motion.
    virtual void ended(rt::DisplayObject& /*target*/) {}
    // When the runner drops the motion, its target alive, before it ended
    // by itself: stopped, or dropped with its lane or a reset.
    virtual void stopped() {}
    // False once the motion has finished by itself; the runner then drops
    // it without a call.
    virtual bool running() const { return true; }
};

// A motion that is one tween of the engine (in a lane without a clock):
// it runs while the tween does, and stopping it kills the tween.
class TweenMotion final : public Motion {
public:
    explicit TweenMotion(rt::TweenHandle tween) : tween_(std::move(tween)) {}
    bool step(rt::DisplayObject&) override { return running(); }
    void stopped() override { tween_.kill(); }
    bool running() const override { return tween_.active(); }

private:
    rt::TweenHandle tween_;
};

enum class MotionClock { Shared, Own, None };

// A kind of motion and its clock. A subclass keeps what its motions share
// and may act once on each beat of a shared clock. Lanes are made by
// MotionRunner::lane only.
class MotionLane : public std::enable_shared_from_this<MotionLane> {
public:
    MotionLane(MotionClock clock, double intervalMs) : clock_(clock), intervalMs_(intervalMs) {}
    virtual ~MotionLane() = default;
    MotionLane(const MotionLane&) = delete;
    MotionLane& operator=(const MotionLane&) = delete;

    // Once on every beat of a shared clock, before the motions step.
    virtual void beat() {}

    MotionClock clock() const { return clock_; }
    double intervalMs() const { return intervalMs_; }
    // A running shared clock starts over: its next beat comes one new
    // interval from now. Own clocks already running keep their interval.
    void setInterval(double ms);
    // No motion with a live target.
    bool empty() const;
    // The shared clock runs.
    bool ticking() const;

private:
    friend class MotionRunner;
    struct Entry {
        std::weak_ptr<rt::DisplayObject> target;
        std::shared_ptr<Motion> motion;
        rt::TimerScope timer;  // an own clock
        bool gone = false;     // dropped; skipped by a beat under way
    };
    void remove(const std::shared_ptr<Entry>& entry);
    // Drops the entries whose target died or whose motion finished.
    void purge();
    void stopClockWhenIdle();

    MotionClock clock_;
    double intervalMs_;
    rt::TimerScope timer_;                         // the shared clock
    std::vector<std::shared_ptr<Entry>> entries_;  // in start order
};

class MotionRunner {
public:
    // A live motion and its target.
    struct Running {
        std::shared_ptr<rt::DisplayObject> target;
        std::shared_ptr<Motion> motion;
    };

    // The lane of the name, made as L(args...) on first use. A name belongs
    // to one lane type.
    template <class L = MotionLane, class... Args>
    static std::shared_ptr<L> lane(const std::string& name, Args&&... args) {
        if (auto found = findLane(name)) {
            if (auto typed = std::dynamic_pointer_cast<L>(found)) return typed;
            throw std::logic_error("MotionRunner: lane " + name + " has another type");
        }
        auto made = std::make_shared<L>(std::forward<Args>(args)...);
        addLane(name, made);
        return made;
    }

    // Adds the motion of the target to the lane and starts its clock. A null
    // target or motion is ignored.
    static void start(MotionLane& lane, const std::shared_ptr<rt::DisplayObject>& target,
                      std::shared_ptr<Motion> motion);

    // The first live motion of the target in the lane, or null.
    static std::shared_ptr<Motion> find(const MotionLane& lane, const rt::DisplayObject* target);
    template <class M>
    static std::shared_ptr<M> find(const MotionLane& lane, const rt::DisplayObject* target) {
        return std::dynamic_pointer_cast<M>(find(lane, target));
    }
    static bool has(const MotionLane& lane, const rt::DisplayObject* target) { return find(lane, target) != nullptr; }
    // The live motions of the lane, in start order.
    static std::vector<Running> running(const MotionLane& lane);
    static size_t count(const MotionLane& lane) { return running(lane).size(); }

    // Drops the target's motions in the lane (stopped() for each). Returns
    // how many there were.
    static int stop(MotionLane& lane, const rt::DisplayObject* target);
    // Drops every motion of the lane (stopped() for each) and gives back
    // the live ones, in start order.
    static std::vector<Running> stopAll(MotionLane& lane);

    // Drops a lane with its motions and clocks; the next use makes it anew.
    static void drop(const std::string& name);
    // Drops every lane.
    static void reset();

private:
    friend class MotionLane;
    static std::shared_ptr<MotionLane> findLane(const std::string& name);
    static void startSharedClock(MotionLane& lane);
    static void addLane(const std::string& name, std::shared_ptr<MotionLane> lane);
    static void beat(const std::shared_ptr<MotionLane>& lane);
    static void run(MotionLane& lane, const std::shared_ptr<MotionLane::Entry>& entry);
    static void dropLane(MotionLane& lane);
};
