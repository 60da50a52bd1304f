/*
 * Each test runs tweens against the runtime's clock, moved by hand, and checks the tweened values
 * at exact times. The fixture clears the tweens and puts the clock at zero, and a shared helper
 * moves it to an absolute time and updates the tweens there. Expected values therefore come from
 * arithmetic on the start value, end value and curve, with exact comparison once a tween has
 * ended. The cases go from plain runs, delays and easings through repeats, killing and overwriting
 * to chained callbacks, dead targets and custom properties. Tweens are static state shared by the
 * tests, so they are cleared both before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/tween/Tween.h"
#include "rt/tween/TweenProps.h"

using namespace rt;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tween::killAll();
        Runtime::get().reset(true, 0);
    }
    // Callbacks capture locals of the test body by reference, and some tests end with tweens still
    // running. Killing them here keeps a later update from calling into a finished stack frame.
    void TearDown() override { Tween::killAll(); }

    // Moves the clock (frames run on the way) and then updates the tweens at
    // exactly the new time, so values can be checked against the curves.
    static void at(double ms) {
        // The argument is an absolute time, not a step. A time at or before the present moves
        // nothing and only updates, so calls within a test have to go upwards.
        double now = Runtime::get().nowMs();
        if (ms > now) Runtime::get().advance(ms - now);
        Tween::update();
    }

    std::shared_ptr<Sprite> s = make<Sprite>();
};

TEST_F(TweenTest, ToFollowsDefaultQuadOutAndLandsOnEndValues) {
    int updates = 0, completes = 0;
    auto h = Tween::to(s, 1.0, {{"x", 100}, {"alpha", 0}},
                       {.onUpdate = [&] { ++updates; }, .onComplete = [&] { ++completes; }});
    EXPECT_TRUE(h.active());
    EXPECT_EQ(s->x(), 0);  // nothing moves before the first frame
    at(500);
    // x goes from 0 to 100, so 100 * 0.75 = 75; alpha goes from 1 to 0 and has 0.25 left.
    EXPECT_NEAR(s->x(), 75, 1e-9);  // quadOut(0.5) = 0.75
    EXPECT_NEAR(s->alpha(), 0.25, 1e-9);
    // One jump of the clock would give a single update; more than ten shows that frames ran on the
    // way.
    EXPECT_GT(updates, 10);
    EXPECT_EQ(completes, 0);
    at(1100);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
    bool started = false;
    Tween::to(s, 1.0, {{"y", 50}}, {.delay = 0.5, .ease = ease::linear, .onStart = [&] { started = true; }});
    at(400);
    EXPECT_FALSE(started);
    EXPECT_EQ(s->y(), 0);
    s->setY(10);  // moved during the delay: the tween starts from here
    at(1000);
    EXPECT_TRUE(started);
    // The delay ends at 500 ms, so 1000 ms is half of the run: 10 + 40 * 0.5 = 30. A start value
    // read at creation would give 25.
    EXPECT_NEAR(s->y(), 30, 1e-9);  // halfway from 10 to 50
    at(1600);
    EXPECT_EQ(s->y(), 50);
}

TEST_F(TweenTest, EveryEasingEndsOnItsEndValueAndFollowsItsCurve) {
    const char* names[] = {
        "linear",    "quadIn",     "quadOut",    "quadInOut",    "cubicIn",    "cubicOut",  "cubicInOut", "quartIn",
        "quartOut",  "quartInOut", "quintIn",    "quintOut",     "quintInOut", "sineIn",    "sineOut",    "sineInOut",
        "expoIn",    "expoOut",    "expoInOut",  "circIn",       "circOut",    "circInOut", "backIn",     "backOut",
        "backInOut", "elasticIn",  "elasticOut", "elasticInOut", "bounceIn",   "bounceOut", "bounceInOut"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Easing e = ease::byName(name);
        ASSERT_TRUE(e);
        EXPECT_NEAR(e(0), 0, 1e-9);
        EXPECT_NEAR(e(1), 1, 1e-9);
        // The previous round left the clock at 1050. Without going back to zero, at(300) would not
        // move it and the new tween would still be at its start.
        Runtime::get().reset(true, 0);
        auto obj = make<Sprite>();
        Tween::to(obj, 1.0, {{"x", 200}}, {.ease = e});
        at(300);
        EXPECT_NEAR(obj->x(), 200 * e(0.3), 1e-9);
        at(1050);
        EXPECT_EQ(obj->x(), 200);
    }
    // An unknown name gives an empty Easing, so callers can test the result before calling it.
    EXPECT_FALSE(ease::byName("wobble"));
    // A few known points of the curves.
    EXPECT_NEAR(ease::quadIn(0.5), 0.25, 1e-12);
    EXPECT_NEAR(ease::quadInOut(0.25), 0.125, 1e-12);
    EXPECT_LT(ease::backIn(0.3), 0);   // pulls back first
    EXPECT_GT(ease::backOut(0.7), 1);  // overshoots
    // The first bounce touches the end value at t = 1/2.75, where 7.5625 * t * t is exactly 1.
    EXPECT_NEAR(ease::bounceOut(1 / 2.75), 1, 1e-12);
    // With no overshoot the back curve reduces to the cubic one; both give 0.875 at 0.5.
    EXPECT_NEAR(ease::backOutWith(0)(0.5), ease::cubicOut(0.5), 1e-12);
}

TEST_F(TweenTest, FromSetsTheStartAtOnceEvenWithADelay) {
    s->setAlpha(0.8);
    s->setX(40);
    bool done = false;
    // The values held at the call, 0.8 and 40, become the end values. The given ones are written
    // at once, and the run itself lasts from 1000 to 1500 ms.
    Tween::from(s, 0.5, {{"alpha", 0}, {"x", -100}}, {.delay = 1.0, .onComplete = [&] { done = true; }});
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_EQ(s->x(), -100);
    at(900);
    EXPECT_EQ(s->alpha(), 0);
    at(1600);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.8);
    EXPECT_EQ(s->x(), 40);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, FromToStartsFromGivenValues) {
    double v = 7;
    // The key only serves as the target's identity, while the value lives in v. It has to outlive
    // the run, since a tween ends when its target dies.
    auto key = std::make_shared<int>(0);
    auto prop = TweenProperty::custom(
        "v", 20, [&] { return v; }, [&](double x) { v = x; });
    // The given start of 10 wins over the 7 the getter would return, so halfway to 20 is 15 and
    // not 13.5.
    Tween::fromTo(key, 1.0, {{"v", 10}}, {prop}, {.ease = ease::linear});
    EXPECT_EQ(v, 10);
    at(500);
    EXPECT_NEAR(v, 15, 1e-9);
    at(1100);
    EXPECT_EQ(v, 20);
}

TEST_F(TweenTest, YoyoAndRepeatPasses) {
    struct Case {
        int repeat;
        double endX;  // where the last pass leaves x
    };
    // There are repeat + 1 passes and every second one runs back, so an even repeat ends on 10 and
    // an odd one on 0.
    for (Case c : {Case{0, 10}, Case{1, 0}, Case{2, 10}, Case{3, 0}}) {
        SCOPED_TRACE(c.repeat);
        Tween::killAll();
        Runtime::get().reset(true, 0);
        auto obj = make<Sprite>();
        int repeats = 0, completes = 0;
        Tween::to(obj, 0.5, {{"x", 10}},
                  {.ease = ease::linear,
                   .repeat = c.repeat,
                   .yoyo = true,
                   .onRepeat = [&] { ++repeats; },
                   .onComplete = [&] { ++completes; }});
        if (c.repeat >= 1) {
            at(750);  // halfway through the second pass, which runs back
            EXPECT_NEAR(obj->x(), 5, 1e-9);
        }
        // For repeat = 3 this is 2100 ms, 100 ms past the end of the fourth pass.
        at(500.0 * (c.repeat + 1) + 100);
        EXPECT_EQ(obj->x(), c.endX);
        EXPECT_EQ(repeats, c.repeat);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, RepeatWithoutYoyoRestartsAndEndlessNeverCompletes) {
    Tween::to(s, 1.0, {{"x", 100}}, {.ease = ease::linear, .repeat = 1});
    at(1500);
    EXPECT_NEAR(s->x(), 50, 1e-9);  // the second pass starts again from 0

    auto other = make<Sprite>();
    bool done = false;
    auto h = Tween::to(other, 0.2, {{"y", 5}}, {.repeat = -1, .yoyo = true, .onComplete = [&] { done = true; }});
    // The endless tween starts at 1500 ms, so this takes it through more than 290 passes of 200
    // ms.
    at(60000);
    EXPECT_TRUE(h.active());
    EXPECT_FALSE(done);
    h.kill();
    EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, KillHandleAndKillAllOfATarget) {
    auto other = make<Sprite>();
    bool done = false;
    auto a = Tween::to(s, 1.0, {{"x", 100}}, {.onComplete = [&] { done = true; }});
    Tween::to(s, 1.0, {{"y", 100}});
    Tween::to(other, 1.0, {{"x", 100}});
    at(300);
    double xAtKill = s->x();
    a.kill();
    a.kill();  // harmless twice
    at(600);
    EXPECT_EQ(s->x(), xAtKill);
    EXPECT_TRUE(Tween::isTweening(s));
    // The count is 1 because the x tween was already killed through its handle; only the y tween
    // is left.
    EXPECT_EQ(Tween::killTweensOf(s), 1);
    EXPECT_FALSE(Tween::isTweening(s));
    EXPECT_TRUE(Tween::isTweening(other));
    double y = s->y();
    at(2000);
    EXPECT_EQ(s->y(), y);
    EXPECT_EQ(other->x(), 100);
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
    int completes = 0;
    auto h = Tween::to(s, 1.0, {{"x", 30}}, {.delay = 5, .onComplete = [&] { ++completes; }});
    // The clock has not moved and the delay of 5 s is still pending, yet the end value and the
    // completion callback both arrive inside this call.
    h.complete();
    EXPECT_EQ(s->x(), 30);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, NewerTweenTakesOverTheSamePropertyOnly) {
    bool firstDone = false;
    Tween::to(s, 1.0, {{"x", 100}, {"y", 100}}, {.ease = ease::linear, .onComplete = [&] { firstDone = true; }});
    at(500);
    // This takes x over at 50 and brings it to -20 by 800 ms. If the first tween still wrote x, it
    // would read 90 at 900 ms.
    Tween::to(s, 0.3, {{"x", -20}}, {.ease = ease::linear});
    at(900);
    EXPECT_EQ(s->x(), -20);
    at(1200);
    EXPECT_EQ(s->x(), -20);  // the first tween no longer writes x
    EXPECT_EQ(s->y(), 100);  // but still drives y to its end
    EXPECT_TRUE(firstDone);

    // A tween left with nothing to drive is dropped without its completion.
    bool lostDone = false;
    auto lost = Tween::to(s, 1.0, {{"alpha", 0}}, {.onComplete = [&] { lostDone = true; }});
    at(1500);
    Tween::to(s, 0.2, {{"alpha", 1}});
    at(1540);
    EXPECT_FALSE(lost.active());
    at(3000);
    EXPECT_FALSE(lostDone);
    EXPECT_EQ(s->alpha(), 1);
}

TEST_F(TweenTest, DelayedTweenTakesOverOnlyWhenItStarts) {
    Tween::to(s, 1.0, {{"x", 100}}, {.ease = ease::linear});
    // It starts at 500 ms, when x is 50, and ends at 800 ms. Without the takeover the first tween
    // would leave x at 100.
    Tween::to(s, 0.3, {{"x", 0}}, {.delay = 0.5, .ease = ease::linear});
    at(400);
    EXPECT_NEAR(s->x(), 40, 1e-9);  // the first one still runs during the delay
    at(2000);
    EXPECT_EQ(s->x(), 0);

    // Overwrite::None lets both run; Overwrite::All kills the others at once.
    auto t = make<Sprite>();
    auto a = Tween::to(t, 1.0, {{"x", 100}});
    auto b = Tween::to(t, 1.0, {{"x", 50}}, {.overwrite = Overwrite::None});
    at(2100);
    EXPECT_TRUE(a.active() && b.active());
    // All goes by target and not by property: a and b drive x and are killed although this one
    // drives only y.
    auto c = Tween::to(t, 1.0, {{"y", 50}}, {.overwrite = Overwrite::All});
    EXPECT_FALSE(a.active() || b.active());
    EXPECT_TRUE(c.active());
}

TEST_F(TweenTest, ZeroDurationAppliesWithinTheCall) {
    bool done = false;
    // The callback runs before the call returns, so it cannot use h, which is not assigned yet.
    auto h = Tween::to(s, 0, {{"x", 12}, {"scale", 2}}, {.onComplete = [&] { done = true; }});
    EXPECT_EQ(s->x(), 12);
    EXPECT_EQ(s->scaleX(), 2);
    EXPECT_EQ(s->scaleY(), 2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, CallbacksCanChainTweensOnTheSameTarget) {
    // Rise, rest two seconds, fade: the shape of a floating notice.
    std::vector<std::string> log;
    // The callback adds a tween to the same target while the tweens are being updated. The rise
    // ends near 300 ms, the rest near 2300 and the fade near 2800, which is why y is still 170 at
    // 2250.
    Tween::to(s, 0.3, {{"alpha", 1}, {"y", 170}}, {.onComplete = [&] {
                  log.push_back("risen");
                  Tween::to(s, 0.5, {{"alpha", 0.1}, {"y", 125}},
                            {.delay = 2, .onComplete = [&, tag = std::string("faded")] { log.push_back(tag); }});
              }});
    at(400);
    EXPECT_EQ(log, std::vector<std::string>{"risen"});
    EXPECT_EQ(s->y(), 170);
    at(2250);
    EXPECT_EQ(s->y(), 170);
    at(3000);
    EXPECT_EQ(s->y(), 125);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.1);
    EXPECT_EQ(log.back(), "faded");
}

TEST_F(TweenTest, DeadTargetEndsTheTweenSilently) {
    auto obj = make<Sprite>();
    bool done = false;
    Tween::to(obj, 1.0, {{"x", 100}}, {.onComplete = [&] { done = true; }});
    // This drops the test's own reference. The tween must not keep the sprite alive, or it would
    // run on and complete.
    obj.reset();
    at(2000);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tween::activeCount(), 0);
    // Unknown properties are reported and skipped.
    auto h = Tween::to(s, 1.0, {{"nonsense", 1}, {"x", 5}});
    at(3100);
    EXPECT_EQ(s->x(), 5);
    EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, CustomPropertiesColoursTintAndGlow) {
    // A sound volume through a getter/setter pair.
    struct Channel {
        double volume = 1;
    };
    auto ch = std::make_shared<Channel>();
    // The closures hold a raw pointer because a captured shared_ptr would keep the channel alive
    // for as long as the tween holds them.
    Tween::to(ch, 5.0,
              {TweenProperty::custom(
                  "volume", 0, [c = ch.get()] { return c->volume; }, [c = ch.get()](double v) { c->volume = v; })},
              {.ease = ease::linear});
    at(2500);
    EXPECT_NEAR(ch->volume, 0.5, 1e-9);
    EXPECT_TRUE(Tween::isTweening(ch));

    // Colours move channel by channel.
    uint32_t colour = 0x000000;
    auto key = std::make_shared<int>(0);
    Tween::to(key, 1.0,
              {TweenProperty::color(
                  "c", 0xff8040, [&] { return double(colour); }, [&](double v) { colour = uint32_t(v); })},
              {.ease = ease::linear});
    at(3000);
    // Halfway, ff, 80 and 40 become 80, 40 and 20, with 127.5 rounded up. Halving the colour as
    // one number would give 0x7fc020 instead.
    EXPECT_EQ(colour, 0x804020u);

    // A white tint of 0.2 and back.
    Tween::to(s, 0.5, tintProperties(*s, 0xffffff, 0.2));
    at(3600);
    // A tint of 0.2 keeps 0.8 of the object's own colour and adds 0.2 * 255 = 51 of white to each
    // channel.
    EXPECT_NEAR(s->colorTransform().redMultiplier, 0.8, 1e-9);
    EXPECT_NEAR(s->colorTransform().blueOffset, 51, 1e-9);
    Tween::to(s, 0.1, tintProperties(*s, 0xffffff, 0));
    at(3800);
    EXPECT_TRUE(s->colorTransform().isIdentity());

    // A glow filter grows to its full look; the object is marked for redraw.
    auto glow = std::make_shared<GlowFilter>(0x000000, 0, 0, 0, 2);
    s->setFilters({glow});
    // Read after setFilters, so that a later rise can only come from the tween, which changes the
    // filter object in place.
    uint64_t stamp = s->changeStamp();
    Tween::to(s, 0.5, glowProperties(*s, glow, GlowFilter(0xff0000, 1, 5, 5, 800)), {.ease = ease::linear});
    at(4050);
    EXPECT_EQ(glow->color, 0x800000u);
    // The strength runs from 2 to 800, and 250 of 500 ms have passed: 2 + 798 / 2 = 401.
    EXPECT_NEAR(glow->strength, 401, 1e-9);
    EXPECT_GT(s->changeStamp(), stamp);
    at(4400);
    EXPECT_EQ(glow->color, 0xff0000u);
    EXPECT_EQ(glow->blurX, 5);
    EXPECT_EQ(glow->alpha, 1);
}

}  // namespace
