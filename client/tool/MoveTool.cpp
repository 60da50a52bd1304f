#include "tool/MoveTool.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "tool/IosTool.h"

namespace {

// A repeating runtime timer that runs only while started.
class Ticker {
public:
    explicit Ticker(std::function<void()> fn) : fn_(std::move(fn)) {}
    void start(double delayMs) {
        auto& rt = rt::Runtime::get();
        if (rt.scheduled(id_)) return;
        const double d = std::max(1.0, delayMs);
        id_ = rt.schedule(d, fn_, d);
    }
    // A running ticker starts over: its next tick is one new delay from now.
    void setDelay(double delayMs) {
        if (!running()) return;
        stop();
        start(delayMs);
    }
    void stop() {
        rt::Runtime::get().cancel(id_);
        id_ = 0;
    }
    bool running() const { return rt::Runtime::get().scheduled(id_); }

private:
    std::function<void()> fn_;
    rt::Runtime::TimerId id_ = 0;
};

struct Flight {
    ParabolaFlight f;
    bool flying = true;
};

void arcTick();
void glideTick();

struct State {
    std::vector<std::shared_ptr<Flight>> flights;
    double factor = 1;
    Ticker arcTimer{arcTick};
    std::vector<TweenMove> glides;
    Ticker glideTimer{glideTick};

    double arcDelay() const { return MoveTool::PARABOLA_TIMERDELAY * factor; }
};

State& state() {
    static State s;
    return s;
}

void land(const std::shared_ptr<Flight>& flight) {
    State& st = state();
    flight->flying = false;
    std::erase(st.flights, flight);
    flight->f.target->setPosition(flight->f.endPoint.x, flight->f.endPoint.y);
    if (flight->f.endFun) flight->f.endFun();
    if (st.flights.empty()) st.arcTimer.stop();
}

void arcTick() {
    State& st = state();
    // endFun may start new flights (they move from the next tick) or stop
    // them all (those left in this walk are skipped).
    const auto flights = st.flights;
    for (const auto& flight : flights) {
        if (!flight->flying) continue;
        ParabolaFlight& f = flight->f;
        f.speedY += MoveTool::g;
        if (f.speedY > 0 && f.target->y() + f.speedY >= f.endPoint.y) {
            land(flight);
        } else {
            f.target->setPosition(f.target->x() + f.speedX, f.target->y() + f.speedY);
        }
    }
    if (st.flights.empty()) st.arcTimer.stop();
}

void glideTick() {
    State& st = state();
    const double scale = IosTool::pointScale;
    auto step = [](double from, double to, bool& snapped) {
        double v = from + (to - from) / 4;
        snapped = std::abs(to - v) <= 1;
        return snapped ? to : v;
    };
    std::erase_if(st.glides, [&](const TweenMove& m) {
        const rt::Point origin = m.targetDisplayObject->localToGlobal({0, 0});
        rt::DisplayObject& source = *m.sourceDisplayObject;
        bool doneX = false, doneY = false;
        const double x = step(source.x(), origin.x * scale, doneX);
        const double y = step(source.y(), origin.y * scale, doneY);
        source.setPosition(x, y);
        return doneX && doneY;
    });
    if (st.glides.empty()) st.glideTimer.stop();
}

}  // namespace

void MoveTool::startParabolaMove(ParabolaFlight flight) {
    if (!flight.target) return;
    const double dx = flight.endPoint.x - flight.startPoint.x;
    const double dy = flight.endPoint.y - flight.startPoint.y;
    double speedY = -10 - 10 * std::abs(dx) / 1200 - rt::Runtime::get().randomUnit() * 10;
    double reach = speedY * speedY + 2 * g * dy;
    if (reach < 0) {
        // The end lies above the top of this arc: throw just hard enough.
        speedY = -std::sqrt(-2 * g * dy);
        reach = 0;
    }
    const double ticks = std::sqrt(reach) - speedY;  // above 0: speedY is negative
    flight.speedY = speedY;
    flight.speedX = dx / ticks;
    State& st = state();
    st.flights.push_back(std::make_shared<Flight>(Flight{std::move(flight)}));
    st.arcTimer.start(st.arcDelay());
}

void MoveTool::stopAllParabolaMove() {
    State& st = state();
    // Taken out first, so that an endFun that throws again starts afresh.
    const auto flights = std::move(st.flights);
    st.flights.clear();
    st.arcTimer.stop();
    for (const auto& flight : flights) flight->flying = false;
    for (const auto& flight : flights)
        if (flight->f.endFun) flight->f.endFun();
}

void MoveTool::setParabolaTimerDelayPer(double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) {
        rt::trace("MoveTool: delay factor", factor, "refused; keeping", state().factor);
        return;
    }
    State& st = state();
    st.factor = factor;
    st.arcTimer.setDelay(st.arcDelay());
}

double MoveTool::parabolaTimerDelayPer() { return state().factor; }

std::vector<ParabolaFlight> MoveTool::parabolaFlights() {
    std::vector<ParabolaFlight> out;
    for (const auto& flight : state().flights) out.push_back(flight->f);
    return out;
}

void MoveTool::startTweenMove(TweenMove move) {
    if (!move.sourceDisplayObject || !move.targetDisplayObject) return;
    move.sourceDisplayObject->setPosition(GameConst::STAGE_WIDTH / 2, GameConst::STAGE_HEIGHT / 2);
    State& st = state();
    st.glides.push_back(std::move(move));
    st.glideTimer.start(TWEEN_TIMERDELAY);
}

size_t MoveTool::tweenMoveCount() { return state().glides.size(); }

void MoveTool::reset() {
    State& st = state();
    st.arcTimer.stop();
    st.glideTimer.stop();
    st.flights.clear();
    st.glides.clear();
    st.factor = 1;
}

GAME_CLASS_RESET(MoveTool, Game) { MoveTool::reset(); }
