// The motion runner under the tools: lifetimes of targets, addresses that
// come back, and stops and resets in the middle of a beat.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/GameFacade.h"
#include "MotionFixture.h"
#include "SameAddress.h"
#include "rt/display/Filters.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "tool/EffectUtils.h"
#include "tool/MotionRunner.h"
#include "tool/TextTool.h"

namespace {
using Runner = MotionFixture;
using Log = std::vector<std::string>;

// Logs its steps as its name; runs for `steps` steps (0: without end) and
// may act after each.
class Probe final : public Motion {
public:
    Probe(Log& log, std::string name, int steps = 0, std::function<void()> after = {})
        : log_(log), name_(std::move(name)), left_(steps), after_(std::move(after)) {}
    bool step(rt::DisplayObject&) override {
        log_.push_back(name_);
        if (after_) after_();
        return left_ == 0 || --left_ > 0;
    }
    void ended(rt::DisplayObject&) override { log_.push_back(name_ + " ended"); }
    void stopped() override { log_.push_back(name_ + " stopped"); }

private:
    Log& log_;
    std::string name_;
    int left_;
    std::function<void()> after_;
};

std::shared_ptr<MotionLane> laneOf(MotionClock clock) {
    return MotionRunner::lane(clock == MotionClock::Shared ? "test.shared" : "test.own", clock, 30);
}

}  // namespace

TEST_F(Runner, ATargetThatDiesEndsItsMotionsSilently) {
    for (MotionClock clock : {MotionClock::Shared, MotionClock::Own}) {
        SCOPED_TRACE(clock == MotionClock::Shared ? "shared clock" : "own clock");
        Log log;
        auto keep = rt::make<rt::Sprite>();
        auto doomed = rt::make<rt::Sprite>();
        MotionRunner::start(*laneOf(clock), keep, std::make_shared<Probe>(log, "kept"));
        MotionRunner::start(*laneOf(clock), doomed, std::make_shared<Probe>(log, "doomed"));
        advance(30);
        EXPECT_EQ(log, (Log{"kept", "doomed"}));
        doomed.reset();  // between two beats
        log.clear();
        advance(60);
        EXPECT_EQ(log, (Log{"kept", "kept"})) << "no step, no end, no stop for the dead one";
        EXPECT_EQ(MotionRunner::count(*laneOf(clock)), 1u);

        keep.reset();
        log.clear();
        advance(30);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(laneOf(clock)->empty());
        EXPECT_FALSE(laneOf(clock)->ticking()) << "the clock stops with its last motion";
    }
}

// An object made where a dead one lay is a new target: it neither finds nor
// stops the dead one's motions, and its own run as if the address were new.
TEST_F(Runner, AnObjectAtADeadOnesAddressIsANewTarget) {
    testsupport::SameAddress<rt::Sprite> slot;
    Log log;
    auto lane = laneOf(MotionClock::Shared);
    auto first = slot.make();
    MotionRunner::start(*lane, first, std::make_shared<Probe>(log, "first"));
    first.reset();
    auto second = slot.make();
    ASSERT_EQ(static_cast<const void*>(second.get()), slot.address());

    EXPECT_FALSE(MotionRunner::has(*lane, second.get()));
    EXPECT_EQ(MotionRunner::stop(*lane, second.get()), 0);
    MotionRunner::start(*lane, second, std::make_shared<Probe>(log, "second"));
    advance(30);
    EXPECT_EQ(log, (Log{"second"}));
    EXPECT_EQ(MotionRunner::count(*lane), 1u);
    second.reset();
}

TEST_F(Runner, StepsMayStopAndStartMotionsDuringABeat) {
    Log log;
    auto a = rt::make<rt::Sprite>(), b = rt::make<rt::Sprite>(), c = rt::make<rt::Sprite>();
    auto lane = laneOf(MotionClock::Shared);
    MotionRunner::start(*lane, a, std::make_shared<Probe>(log, "a", 1, [&] {
        MotionRunner::stop(*laneOf(MotionClock::Shared), b.get());
        MotionRunner::start(*laneOf(MotionClock::Shared), c, std::make_shared<Probe>(log, "c"));
    }));
    MotionRunner::start(*lane, b, std::make_shared<Probe>(log, "b"));
    advance(30);
    EXPECT_EQ(log, (Log{"a", "b stopped", "a ended"})) << "b is not stepped, c waits for the next beat";
    log.clear();
    advance(30);
    EXPECT_EQ(log, (Log{"c"}));
}

// A reset in the middle of a beat (a step or a callback that ends the game)
// drops every motion at once: nothing after it in the beat steps or ends,
// no clock fires again, and the lanes come back new.
TEST_F(Runner, AResetDuringABeatEndsEverything) {
    Log log;
    auto a = rt::make<rt::Sprite>(), b = rt::make<rt::Sprite>(), c = rt::make<rt::Sprite>();
    auto shared = laneOf(MotionClock::Shared);
    shared->setInterval(45);
    MotionRunner::start(*shared, a, std::make_shared<Probe>(log, "a"));
    MotionRunner::start(*shared, b, std::make_shared<Probe>(log, "b", 1, [] { MotionRunner::reset(); }));
    MotionRunner::start(*shared, c, std::make_shared<Probe>(log, "c"));
    MotionRunner::start(*laneOf(MotionClock::Own), a, std::make_shared<Probe>(log, "own"));
    advance(30);
    EXPECT_EQ(log, (Log{"own"}));
    log.clear();
    advance(15);
    EXPECT_EQ(log, (Log{"a", "b", "own stopped", "a stopped", "b stopped", "c stopped"}));
    log.clear();
    advance(300);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(laneOf(MotionClock::Shared), shared);
    EXPECT_EQ(laneOf(MotionClock::Shared)->intervalMs(), 30);
}

// The game's one reset covers the motions of every tool, whatever they are
// doing: the shakes, flickers, pulses, arcs, glides and rolls under way stop
// moving their objects, and the arc factor is back to 1.
TEST_F(Runner, TheGameResetDropsTheMotionsOfEveryTool) {
    auto shaken = rt::make<rt::Sprite>(), flickering = rt::make<rt::Sprite>(), thrown = rt::make<rt::Sprite>();
    auto gliding = rt::make<rt::Sprite>(), goal = rt::make<rt::Sprite>();
    auto field = TextTool::text();
    int landed = 0, rolled = 0;
    ShakeEffect::shake(shaken, 40);
    ShakeEffect::startShake(shaken);
    EffectUtils::startFlicker2(flickering);
    EffectUtils::startRepeatFlicker1(flickering, 5);
    MoveTool::setParabolaTimerDelayPer(0.5);
    ParabolaFlight arc;
    arc.target = thrown;
    arc.endPoint = {600, 0};
    arc.endFun = [&] { ++landed; };
    MoveTool::startParabolaMove(arc);
    MoveTool::startTweenMove({gliding, goal});
    ScrollTextTool::scroll(field, 0, 100, 1, 0, [&] { ++rolled; });
    advance(90);

    GameFacade::reset(ClassScope::Game);
    struct Seen {
        double shakenX, flickerBlur, thrownY, glidingX;
        std::string text;
    };
    auto seen = [&] {
        const auto* glow = flickering->filters().empty()
                               ? nullptr
                               : dynamic_cast<const rt::GlowFilter*>(flickering->filters().back().get());
        return Seen{shaken->x(), glow ? glow->blurX : -1, thrown->y(), gliding->x(), field->text()};
    };
    const Seen before = seen();
    advance(2000);
    const Seen after = seen();
    EXPECT_EQ(after.shakenX, before.shakenX);
    EXPECT_EQ(after.flickerBlur, before.flickerBlur);
    EXPECT_EQ(after.thrownY, before.thrownY);
    EXPECT_EQ(after.glidingX, before.glidingX);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(rolled, 0);
    EXPECT_FALSE(ShakeEffect::isShaking(shaken.get()));
    EXPECT_TRUE(MoveTool::parabolaFlights().empty());
    EXPECT_EQ(MoveTool::tweenMoveCount(), 0u);
    EXPECT_EQ(MoveTool::parabolaTimerDelayPer(), 1);
    GameFacade::reset(ClassScope::Program);
}
