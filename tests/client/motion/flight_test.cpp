#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "MotionFixture.h"
#include "rt/display/Sprite.h"
#include "tool/IosTool.h"

namespace {
using Flights = MotionFixture;
using rt::Point;

std::shared_ptr<rt::Sprite> placed(Point p) {
    auto s = rt::make<rt::Sprite>();
    s->setPosition(p.x, p.y);
    return s;
}

ParabolaFlight throwFrom(const std::shared_ptr<rt::Sprite>& target, Point from, Point to,
                         std::function<void()> endFun = nullptr) {
    target->setPosition(from.x, from.y);
    ParabolaFlight f;
    f.target = target;
    f.startPoint = from;
    f.endPoint = to;
    f.endFun = std::move(endFun);
    return f;
}
}  // namespace

// The fight screen's throw: 600 px across and 90 px down. Over many draws
// of the random source the arc starts between -15 and -25 px a tick, rises,
// falls, and lands exactly on the end point within a tick of its computed
// flight time.
TEST_F(Flights, ArcRisesFallsAndLandsOnTheEndPoint) {
    const Point from{100, 300}, to{700, 390};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rt::Runtime::get().reset();
        rt::Runtime::get().seedRandom(seed);
        auto grenade = rt::make<rt::Sprite>();
        int landed = 0;
        MoveTool::startParabolaMove(throwFrom(grenade, from, to, [&] { ++landed; }));
        ASSERT_EQ(MoveTool::parabolaFlights().size(), 1u);
        const ParabolaFlight f = MoveTool::parabolaFlights().front();
        EXPECT_LE(f.speedY, -15);
        EXPECT_GT(f.speedY, -25);
        const double T = std::sqrt(f.speedY * f.speedY + 2 * 90) - f.speedY;
        EXPECT_DOUBLE_EQ(f.speedX, 600 / T);

        advance(30);
        EXPECT_DOUBLE_EQ(grenade->x(), 100 + f.speedX);
        EXPECT_DOUBLE_EQ(grenade->y(), 300 + f.speedY + 1) << "gravity comes before the step";
        double top = grenade->y();
        int ticks = 1;
        while (!landed && ticks < 100) {
            EXPECT_LT(grenade->y(), 390);
            advance(30);
            ++ticks;
            top = std::min(top, grenade->y());
        }
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(grenade->x(), 700);
        EXPECT_EQ(grenade->y(), 390);
        EXPECT_LT(top, 300 - 100) << "the arc climbs well above the thrower";
        EXPECT_GE(ticks, std::floor(T) - 1);
        EXPECT_LE(ticks, std::ceil(T));
        EXPECT_TRUE(MoveTool::parabolaFlights().empty());
        advance(300);
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(grenade->y(), 390);
    }
}

TEST_F(Flights, DelayFactorRestartsTheArcTimer) {
    auto grenade = rt::make<rt::Sprite>();
    MoveTool::startParabolaMove(throwFrom(grenade, {0, 0}, {900, 0}));
    advance(45);
    const double afterFirst = grenade->y();
    MoveTool::setParabolaTimerDelayPer(0.25);
    EXPECT_EQ(MoveTool::parabolaTimerDelayPer(), 0.25);
    advance(7);  // 52 ms
    EXPECT_EQ(grenade->y(), afterFirst);
    advance(0.5);  // 52.5 ms: one tick of 7.5 ms after the change
    const double afterSecond = grenade->y();
    EXPECT_NE(afterSecond, afterFirst);
    advance(7);
    EXPECT_EQ(grenade->y(), afterSecond);
    advance(0.5);
    EXPECT_NE(grenade->y(), afterSecond);

    // Refused factors leave the timer as it is.
    for (double bad : {0.0, -1.0, std::nan(""), double(INFINITY)}) MoveTool::setParabolaTimerDelayPer(bad);
    EXPECT_EQ(MoveTool::parabolaTimerDelayPer(), 0.25);

    // A factor set while nothing flies is used by the next throw.
    MoveTool::stopAllParabolaMove();
    MoveTool::setParabolaTimerDelayPer(0.5);
    MoveTool::startParabolaMove(throwFrom(grenade, {0, 0}, {900, 0}));
    advance(14);
    EXPECT_EQ(grenade->y(), 0);
    advance(1);
    EXPECT_NE(grenade->y(), 0);
}

TEST_F(Flights, StopAllEndsEveryArcInTheAir) {
    auto a = rt::make<rt::Sprite>();
    auto b = rt::make<rt::Sprite>();
    std::vector<std::string> log;
    MoveTool::startParabolaMove(throwFrom(a, {0, 100}, {600, 190}, [&] { log.push_back("a"); }));
    MoveTool::startParabolaMove(throwFrom(b, {50, 100}, {-400, 150}, [&] { log.push_back("b"); }));
    MoveTool::startParabolaMove(ParabolaFlight{});  // no target: ignored
    EXPECT_EQ(MoveTool::parabolaFlights().size(), 2u);
    advance(150);
    const Point aAt{a->x(), a->y()}, bAt{b->x(), b->y()};
    EXPECT_LT(aAt.y, 100);
    EXPECT_LT(bAt.y, 100);
    MoveTool::stopAllParabolaMove();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(MoveTool::parabolaFlights().empty());
    advance(300);
    EXPECT_EQ((Point{a->x(), a->y()}), aAt) << "left where it was";
    EXPECT_EQ((Point{b->x(), b->y()}), bAt);
    MoveTool::stopAllParabolaMove();
    EXPECT_EQ(log.size(), 2u);
}

// endFun may throw again or stop every flight.
TEST_F(Flights, EndFunsMayThrowAgainOrStopTheRest) {
    auto a = rt::make<rt::Sprite>();
    auto b = rt::make<rt::Sprite>();
    std::vector<std::string> log;
    MoveTool::startParabolaMove(throwFrom(a, {0, 0}, {10, 0}, [&] {
        log.push_back("a");
        MoveTool::startParabolaMove(throwFrom(a, {10, 0}, {20, 0}, [&] { log.push_back("a again"); }));
    }));
    for (int i = 0; i < 100 && log.size() < 2; ++i) advance(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a again"}));
    EXPECT_EQ((Point{a->x(), a->y()}), (Point{20, 0}));

    log.clear();
    MoveTool::startParabolaMove(throwFrom(a, {0, 0}, {10, 0}, [&] {
        log.push_back("a");
        MoveTool::stopAllParabolaMove();
    }));
    MoveTool::startParabolaMove(throwFrom(b, {0, 0}, {10, 3000}, [&] { log.push_back("b"); }));
    for (int i = 0; i < 100 && log.empty(); ++i) advance(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(MoveTool::parabolaFlights().empty());
    EXPECT_LT(b->y(), 3000);
}

// An end point above the highest point of the drawn arc: thrown just hard
// enough, it lands there as it starts to fall, with no NaN on the way.
TEST_F(Flights, EndAboveTheTopOfTheArc) {
    auto grenade = rt::make<rt::Sprite>();
    bool landed = false;
    MoveTool::startParabolaMove(throwFrom(grenade, {0, 300}, {100, 0}, [&] { landed = true; }));
    const ParabolaFlight f = MoveTool::parabolaFlights().front();
    EXPECT_DOUBLE_EQ(f.speedY, -std::sqrt(600.0));
    EXPECT_TRUE(std::isfinite(f.speedX));
    for (int i = 0; i < 60 && !landed; ++i) {
        advance(30);
        ASSERT_TRUE(std::isfinite(grenade->x()) && std::isfinite(grenade->y()));
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ((Point{grenade->x(), grenade->y()}), (Point{100, 0}));
}

TEST_F(Flights, GlideFromTheStageCentreToTheTarget) {
    GameConst::STAGE_WIDTH = 855;
    GameConst::STAGE_HEIGHT = 480;
    auto root = rt::make<rt::Sprite>();
    auto panel = placed({50, 20});
    auto target = placed({600, 100});
    panel->addChild(target);
    root->addChild(panel);
    auto icon = placed({-1000, -1000});

    MoveTool::startTweenMove({icon, nullptr});
    MoveTool::startTweenMove({nullptr, target});
    EXPECT_EQ(MoveTool::tweenMoveCount(), 0u);
    EXPECT_EQ(icon->x(), -1000);

    MoveTool::startTweenMove({icon, target});
    EXPECT_EQ((Point{icon->x(), icon->y()}), (Point{427, 240}));
    advance(30);
    EXPECT_DOUBLE_EQ(icon->x(), 427 + (650 - 427) / 4.0);
    EXPECT_DOUBLE_EQ(icon->y(), 240 + (120 - 240) / 4.0);
    int ticks = 1;
    while (MoveTool::tweenMoveCount() && ticks < 100) {
        const Point before{icon->x(), icon->y()};
        advance(30);
        ++ticks;
        for (auto [was, now, goal] : {std::tuple{before.x, icon->x(), 650.0}, std::tuple{before.y, icon->y(), 120.0}})
            if (now != goal) {
                EXPECT_DOUBLE_EQ(now, was + (goal - was) / 4);
            }
    }
    EXPECT_EQ((Point{icon->x(), icon->y()}), (Point{650, 120}));
    EXPECT_LT(ticks, 30);
    advance(300);
    EXPECT_EQ((Point{icon->x(), icon->y()}), (Point{650, 120}));

    // The goal is in design units: stage positions times pointScale.
    IosTool::pointScale = 0.5;
    MoveTool::startTweenMove({icon, target});
    for (int i = 0; i < 100 && MoveTool::tweenMoveCount(); ++i) advance(30);
    EXPECT_EQ((Point{icon->x(), icon->y()}), (Point{325, 60}));
    IosTool::reset();
    GameFacade::reset(ClassScope::Program);
}

// Flights hold their objects weakly: an arc whose object has died ends
// without its endFun, a glide whose goal has died stops where it is.
TEST_F(Flights, ObjectsThatDieEndTheirFlights) {
    auto grenade = rt::make<rt::Sprite>();
    int landed = 0;
    MoveTool::startParabolaMove(throwFrom(grenade, {0, 0}, {600, 90}, [&] { ++landed; }));
    advance(60);
    std::weak_ptr<rt::Sprite> watch = grenade;
    grenade.reset();
    EXPECT_TRUE(watch.expired()) << "the flight does not keep its object";
    advance(3000);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(MoveTool::parabolaFlights().empty());

    auto icon = placed({0, 0});
    auto goal = placed({400, 400});
    MoveTool::startTweenMove({icon, goal});
    advance(30);
    const Point at{icon->x(), icon->y()};
    goal.reset();
    advance(300);
    EXPECT_EQ((Point{icon->x(), icon->y()}), at);
    EXPECT_EQ(MoveTool::tweenMoveCount(), 0u);
}

// Two arcs land on the same tick and the first one's endFun resets the game:
// the second neither moves nor lands after the reset.
TEST_F(Flights, AResetInAnEndFunEndsTheRestOfTheTick) {
    auto a = rt::make<rt::Sprite>();
    auto b = rt::make<rt::Sprite>();
    std::vector<std::string> log;
    // Ends above the top of the drawn arc: the same deterministic flight for both.
    MoveTool::startParabolaMove(throwFrom(a, {0, 300}, {100, 0}, [&] {
        log.push_back("a");
        GameFacade::reset(ClassScope::Game);
    }));
    MoveTool::startParabolaMove(throwFrom(b, {0, 300}, {100, 0}, [&] { log.push_back("b"); }));
    for (int i = 0; i < 60 && log.empty(); ++i) advance(30);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_NE((Point{b->x(), b->y()}), (Point{100, 0}));
    advance(300);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    GameFacade::reset(ClassScope::Program);
}
