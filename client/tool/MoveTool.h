#pragma once
// Flies display objects on timers of the runtime clock.
//
// Thrown arcs (the fight screen's grenades): the caller places the target at
// startPoint and starts the flight. The tool picks an upward speed
// speedY = -10 - 10 * |dx| / 1200 - 10 * r (r uniform in [0, 1) from the
// runtime's random source), the flight time T = sqrt(speedY^2 + 2 g dy) -
// speedY ticks that brings a body thrown upward at speedY under gravity g
// (1 pixel per tick per tick) down to the end height, and speedX = dx / T.
// Each tick, for every flight in start order, speedY grows by g; when the
// target is falling and the step would reach the end height it is put
// exactly on endPoint, its flight ends and endFun runs; otherwise it moves
// by (speedX, speedY). All arcs share one timer of 30 ms times the delay
// factor, which follows the fight speed (0.25 at fourfold speed).
//
// An end point above the highest point the arc can reach (dy below
// -speedY^2 / 2) has no flight time at the drawn speed; such a throw is made
// just hard enough for its top to reach the end height, and it lands there
// as it starts to fall.
//
// Glides: the source is put at the stage centre and each 30 ms moves a
// quarter of the way to the stage position of the target's origin (times
// IosTool::pointScale); an axis within 1 pixel of the goal snaps to it, and
// the glide ends, without a callback, when both have.
//
// Flights and glides run on the motion runner, whose clocks tick only while
// something flies. They hold their objects weakly: one whose target (or
// either object of a glide) dies ends where it is, without its endFun, like
// a tween.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "rt/display/Geometry.h"

namespace rt {
class DisplayObject;
}

struct ParabolaFlight {
    std::shared_ptr<rt::DisplayObject> target;
    rt::Point startPoint;  // in the target's parent space
    rt::Point endPoint;
    std::function<void()> endFun;  // optional
    // Pixels per tick, set by the tool when the flight starts.
    double speedX = 0;
    double speedY = 0;
};

struct TweenMove {
    std::shared_ptr<rt::DisplayObject> sourceDisplayObject;
    std::shared_ptr<rt::DisplayObject> targetDisplayObject;
};

class MoveTool {
public:
    static constexpr double g = 1;                     // pixels per tick per tick
    static constexpr double PARABOLA_TIMERDELAY = 30;  // ms, at delay factor 1
    static constexpr double TWEEN_TIMERDELAY = 30;     // ms

    // Starts a thrown arc; a flight without a target is ignored.
    static void startParabolaMove(ParabolaFlight flight);
    // Ends every arc where it is: each endFun runs, in start order.
    static void stopAllParabolaMove();
    // The delay factor of the arc timer (default 1): it ticks every 30 x
    // factor ms from now on. A factor that is not a positive number is
    // refused with a diagnostic line.
    static void setParabolaTimerDelayPer(double factor);
    static double parabolaTimerDelayPer();
    // The arcs in flight, in start order, with their current speeds.
    static std::vector<ParabolaFlight> parabolaFlights();

    // Starts a glide; one without both objects is ignored.
    static void startTweenMove(TweenMove move);
    static size_t tweenMoveCount();

    // Drops every flight and glide and their clocks, and sets the factor
    // back to 1 (tests; the game's reset drops them with every other
    // motion).
    static void reset();
};
