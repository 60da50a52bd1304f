/*
 * Computes launch speeds for thrown arcs and moves arcs and glides as motions in two shared-clock
 * lanes of MotionRunner. The start functions turn a request into an Arc or Glide, whose step()
 * then moves the object on each tick and returns false on arrival. Speeds live in the Arc and the
 * delay factor in its lane, while positions are read back from the display object at every step.
 */
#include "tool/MoveTool.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "tool/IosTool.h"
#include "tool/MotionRunner.h"

namespace {

constexpr const char* ARCS = "arc";
constexpr const char* GLIDES = "glide";

// The thrown arcs share one clock, ticking every 30 ms times the factor.
class Arcs final : public MotionLane {
public:
    Arcs() : MotionLane(MotionClock::Shared, MoveTool::PARABOLA_TIMERDELAY) {}
    double factor = 1;
};

// Only Arc motions are started in this lane; the static casts in stopAllParabolaMove() and
// parabolaFlights() depend on that.
std::shared_ptr<Arcs> arcs() { return MotionRunner::lane<Arcs>(ARCS); }
std::shared_ptr<MotionLane> glides() {
    return MotionRunner::lane(GLIDES, MotionClock::Shared, MoveTool::TWEEN_TIMERDELAY);
}

// A flight keeps its target in the runner only (weakly); `flight.target` is
// left empty.
class Arc final : public Motion {
public:
    explicit Arc(ParabolaFlight flight) : flight_(std::move(flight)) {}
    const ParabolaFlight& flight() const { return flight_; }

    bool step(rt::DisplayObject& target) override {
        ParabolaFlight& f = flight_;
        f.speedY += MoveTool::g;
        // The speed test lets an arc pass the end height on its way up. Whole steps seldom meet
        // the computed time: thrown at -20 over dx 1200 and dy 0, the planned time is 40 ticks,
        // but the height is reached on the 39th, and the placement covers the remaining x.
        if (f.speedY > 0 && target.y() + f.speedY >= f.endPoint.y) {
            target.setPosition(f.endPoint.x, f.endPoint.y);
            return false;
        }
        target.setPosition(target.x() + f.speedX, target.y() + f.speedY);
        return true;
    }
    // endFun may start new flights (they move from the next tick) or stop
    // them all (those left in this tick do not move any more).
    void ended(rt::DisplayObject&) override { land(); }
    // Arc does not override stopped(), so a dropped arc runs no endFun unless
    // stopAllParabolaMove() calls this.
    void land() const {
        if (flight_.endFun) flight_.endFun();
    }

private:
    ParabolaFlight flight_;
};

class Glide final : public Motion {
public:
    explicit Glide(std::weak_ptr<rt::DisplayObject> goal) : goal_(std::move(goal)) {}
    bool step(rt::DisplayObject& source) override {
        auto goal = goal_.lock();
        if (!goal) return false;
        const double scale = IosTool::pointScale;
        auto approach = [](double from, double to, bool& snapped) {
            double v = from + (to - from) / 4;
            // Measured after the quarter step: from 0 to 100 gives 25, while from 0 to 1.2 gives
            // 0.3, which leaves 0.9 and snaps to 1.2.
            snapped = std::abs(to - v) <= 1;
            return snapped ? to : v;
        };
        // Read anew on each tick, so the glide follows a goal that moves.
        const rt::Point origin = goal->localToGlobal({0, 0});
        bool doneX = false, doneY = false;
        const double x = approach(source.x(), origin.x * scale, doneX);
        const double y = approach(source.y(), origin.y * scale, doneY);
        source.setPosition(x, y);
        return !(doneX && doneY);
    }

private:
    std::weak_ptr<rt::DisplayObject> goal_;
};

}  // namespace

void MoveTool::startParabolaMove(ParabolaFlight flight) {
    if (!flight.target) return;
    const double dx = flight.endPoint.x - flight.startPoint.x;
    const double dy = flight.endPoint.y - flight.startPoint.y;
    double speedY = -10 - 10 * std::abs(dx) / 1200 - rt::Runtime::get().randomUnit() * 10;
    double reach = speedY * speedY + 2 * g * dy;
    // For example, dx 0, dy -200 and a draw of 0 give speed -10 and reach 100 - 400 = -300; the
    // speed becomes -20 and the flight time 20 ticks. A negative reach implies a negative dy, so
    // the root is real.
    if (reach < 0) {
        // The end lies above the top of this arc: throw just hard enough.
        speedY = -std::sqrt(-2 * g * dy);
        reach = 0;
    }
    const double ticks = std::sqrt(reach) - speedY;  // above 0: speedY is negative
    flight.speedY = speedY;
    flight.speedX = dx / ticks;
    // The runner keeps only a weak reference; a pointer left in the flight would make the Arc keep
    // its own target alive.
    auto target = std::move(flight.target);
    flight.target = nullptr;
    MotionRunner::start(*arcs(), target, std::make_shared<Arc>(std::move(flight)));
}

void MoveTool::stopAllParabolaMove() {
    // Taken out first, so that an endFun that throws again starts afresh.
    for (const auto& stopped : MotionRunner::stopAll(*arcs())) static_cast<const Arc&>(*stopped.motion).land();
}

void MoveTool::setParabolaTimerDelayPer(double factor) {
    auto lane = arcs();
    // Written as a negated comparison so that NaN is refused too.
    if (!(factor > 0) || !std::isfinite(factor)) {
        rt::trace("MoveTool: delay factor", factor, "refused; keeping", lane->factor);
        return;
    }
    lane->factor = factor;
    // A factor of 0.25 gives 7.5 ms. The runner raises intervals below 1 ms, but the factor is
    // still reported as set.
    lane->setInterval(PARABOLA_TIMERDELAY * factor);
}

double MoveTool::parabolaTimerDelayPer() { return arcs()->factor; }

std::vector<ParabolaFlight> MoveTool::parabolaFlights() {
    std::vector<ParabolaFlight> out;
    for (const auto& flying : MotionRunner::running(*arcs())) {
        out.push_back(static_cast<const Arc&>(*flying.motion).flight());
        out.back().target = flying.target;
    }
    return out;
}

void MoveTool::startTweenMove(TweenMove move) {
    if (!move.sourceDisplayObject || !move.targetDisplayObject) return;
    move.sourceDisplayObject->setPosition(GameConst::STAGE_WIDTH / 2, GameConst::STAGE_HEIGHT / 2);
    MotionRunner::start(*glides(), move.sourceDisplayObject, std::make_shared<Glide>(move.targetDisplayObject));
}

size_t MoveTool::tweenMoveCount() { return MotionRunner::count(*glides()); }

void MoveTool::reset() {
    // The factor lives in the lane, so the next arcs() call makes a lane with factor 1.
    MotionRunner::drop(ARCS);
    MotionRunner::drop(GLIDES);
}
