/*
 * Drives ShakeEffect on the manual clock and compares a sprite's place with the one it rested at.
 * A counted shake moves the object at the call and ends by itself with SHAKE_OVER; a continuous
 * one moves it from the first tick on and runs until stopped. The times follow from a 30 ms tick,
 * so the length of an advance decides which ticks have run. Shakes that overlap on one object must
 * share its rest place, or it would end up somewhere else.
 */
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "MotionFixture.h"
#include "rt/display/Sprite.h"

namespace {
using Shake = MotionFixture;

struct Pos {
    double x, y;
};

// The range is half open: for a rest x of 100.5 it accepts 96.5 but not 104.5.
bool near(const rt::DisplayObject& o, Pos rest) {
    const double dx = o.x() - rest.x, dy = o.y() - rest.y;
    return dx >= -4 && dx < 4 && dy >= -4 && dy < 4;
}

// Compares doubles exactly, so a shake that came back with even a small rounding error would fail.
bool at(const rt::DisplayObject& o, Pos p) { return o.x() == p.x && o.y() == p.y; }
}  // namespace

TEST_F(Shake, CountedShakeJittersTenTicksThenComesBackAndReports) {
    auto parent = rt::make<rt::Sprite>();
    auto view = rt::make<rt::Sprite>();
    parent->addChild(view);
    view->setPosition(100.5, 40);
    std::vector<double> overAt;
    // The listener sits on the parent while the target is the view, so the event has to bubble.
    parent->addEventListener(ShakeEffect::SHAKE_OVER, [&](rt::Event& e) {
        EXPECT_EQ(e.target(), view.get());
        EXPECT_FALSE(e.cancelable());
        overAt.push_back(rt::Runtime::get().nowMs());
    });

    ShakeEffect::shake(view);
    std::set<double> xs{view->x()};
    EXPECT_TRUE(near(*view, {100.5, 40})) << "jittered at the call";
    // Ticks 1 to 9 fall at 30 to 270 ms; the tenth, at 300 ms, is left for after the loop because
    // it ends the shake.
    for (int tick = 1; tick < 10; ++tick) {
        advance(30);
        EXPECT_TRUE(near(*view, {100.5, 40})) << "tick " << tick;
        xs.insert(view->x());
    }
    EXPECT_TRUE(overAt.empty());
    EXPECT_GT(xs.size(), 5u) << "fresh offsets every tick";
    advance(30);
    EXPECT_TRUE(at(*view, {100.5, 40}));
    EXPECT_EQ(overAt, std::vector<double>{300});
    // A tick left over from the shake would move the view away from this new place.
    view->setPosition(7, 7);
    advance(300);
    EXPECT_TRUE(at(*view, {7, 7})) << "the shake is over";
    EXPECT_EQ(overAt.size(), 1u);
}

TEST_F(Shake, CountsSetTheLength) {
    struct Case {
        int count;
        double endsAt;
    };
    // 40 ticks of 30 ms make 1200 ms; a count of 0 or below still lasts one tick.
    for (Case c : {Case{40, 1200}, Case{1, 30}, Case{0, 30}, Case{-5, 30}}) {
        // The clock starts again at 0 for each case, so overAt can be compared with endsAt
        // directly.
        rt::Runtime::get().reset();
        auto view = rt::make<rt::Sprite>();
        double overAt = -1;
        view->addEventListener(ShakeEffect::SHAKE_OVER, [&](rt::Event&) { overAt = rt::Runtime::get().nowMs(); });
        ShakeEffect::shake(view, c.count);
        advance(c.endsAt - 1);
        EXPECT_EQ(overAt, -1) << "count " << c.count;
        advance(1);
        EXPECT_EQ(overAt, c.endsAt) << "count " << c.count;
        EXPECT_TRUE(at(*view, {0, 0}));
    }
}

// A second shake that starts while the first runs keeps the object's own
// place, not the jittered one it finds: after both the object is exactly
// where it was.
TEST_F(Shake, OverlappingShakesComeBackToTheFirstPlace) {
    auto view = rt::make<rt::Sprite>();
    view->setPosition(200, 300);
    int overs = 0;
    view->addEventListener(ShakeEffect::SHAKE_OVER, [&](rt::Event&) { ++overs; });
    ShakeEffect::shake(view);
    advance(160);
    // If the view stood at its rest place here, the second shake would pick up the right place by
    // luck and the test would prove nothing.
    ASSERT_FALSE(at(*view, {200, 300}));
    ShakeEffect::shake(view);
    // The second shake runs from 160 to 460 ms and ticks next at 310, so what is read at 300 is
    // the place the first one put back.
    advance(140);  // the first ends (the second last ticked at 280)
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(at(*view, {200, 300}));
    advance(30);
    EXPECT_TRUE(near(*view, {200, 300})) << "the second still jitters around the same place";
    advance(130);  // the second ends
    EXPECT_EQ(overs, 2);
    EXPECT_TRUE(at(*view, {200, 300}));

    // The same when a counted shake lands on a continuous one.
    ShakeEffect::startShake(view);
    advance(45);
    ShakeEffect::shake(view, 3);
    advance(200);
    EXPECT_TRUE(near(*view, {200, 300}));
    ShakeEffect::stopShake(view);
    EXPECT_TRUE(at(*view, {200, 300}));
}

TEST_F(Shake, ContinuousShakeRunsUntilStopped) {
    auto a = rt::make<rt::Sprite>();
    auto b = rt::make<rt::Sprite>();
    a->setPosition(10, 20);
    b->setPosition(-50, 5);
    ShakeEffect::stopShake(a);  // before any start: nothing
    ShakeEffect::startShake(nullptr);
    ShakeEffect::startShake(a);
    EXPECT_TRUE(at(*a, {10, 20})) << "moves from the first tick on";
    advance(30);
    EXPECT_TRUE(near(*a, {10, 20}));
    // The object is off its place at this moment; recording it anew would shift the place that
    // stopShake restores.
    ShakeEffect::startShake(a);  // already shaking: keeps its first place
    ShakeEffect::startShake(b);
    std::set<double> xs;
    for (int i = 0; i < 20; ++i) {
        advance(30);
        EXPECT_TRUE(near(*a, {10, 20}));
        EXPECT_TRUE(near(*b, {-50, 5}));
        xs.insert(a->x());
    }
    EXPECT_GT(xs.size(), 10u);
    EXPECT_TRUE(ShakeEffect::isShaking(a.get()));

    ShakeEffect::stopShake(a);
    EXPECT_TRUE(at(*a, {10, 20}));
    EXPECT_FALSE(ShakeEffect::isShaking(a.get()));
    advance(90);
    EXPECT_TRUE(at(*a, {10, 20}));
    EXPECT_TRUE(near(*b, {-50, 5}));
    ShakeEffect::stopShake(b);
    ShakeEffect::stopShake(b);
    ShakeEffect::stopShake(nullptr);
    EXPECT_TRUE(at(*b, {-50, 5}));

    // The shared timer stopped with the last object and starts again.
    ShakeEffect::startShake(b);
    advance(30);
    EXPECT_FALSE(at(*b, {-50, 5}));
    ShakeEffect::stopShake(b);
    EXPECT_TRUE(at(*b, {-50, 5}));
}

TEST_F(Shake, OffsetsSpanEightPixelsFromTheRandomSource) {
    auto view = rt::make<rt::Sprite>();
    ShakeEffect::startShake(view);
    double lo = 0, hi = 0;
    for (int i = 0; i < 400; ++i) {
        advance(30);
        // The view rests at (0, 0), so its coordinates are the offsets. If they are spread evenly,
        // 800 samples miss the outer 0.2 of the 8 pixels with a chance of about 0.975^800, or two
        // in a billion.
        lo = std::min({lo, view->x(), view->y()});
        hi = std::max({hi, view->x(), view->y()});
    }
    EXPECT_GE(lo, -4);
    EXPECT_LT(hi, 4);
    EXPECT_LT(lo, -3.8);
    EXPECT_GT(hi, 3.8);

    // The same seed gives the same jitter.
    std::vector<double> runs[2];
    // Both resets come before each run, so the two start from the same random state and no earlier
    // shake draws from it in between.
    for (auto& run : runs) {
        rt::Runtime::get().reset();
        ShakeEffect::reset();
        auto v = rt::make<rt::Sprite>();
        ShakeEffect::shake(v, 5);
        for (int i = 0; i < 5; ++i) {
            run.push_back(v->x());
            advance(30);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(Shake, ObjectsThatDieEndTheirShakes) {
    auto view = rt::make<rt::Sprite>();
    ShakeEffect::shake(view, 40);
    ShakeEffect::startShake(view);
    advance(60);
    view.reset();
    // A new object starts from its own place, also before the dead one's
    // shakes have noticed.
    auto next = rt::make<rt::Sprite>();
    next->setPosition(500, 500);
    ShakeEffect::shake(next, 2);
    // False although a counted shake has just begun: isShaking answers for continuous shakes.
    EXPECT_FALSE(ShakeEffect::isShaking(next.get()));
    advance(60);
    EXPECT_TRUE(at(*next, {500, 500}));
    // Goes past the 1200 ms that the dead object's counted shake would have lasted.
    advance(1200);
}
