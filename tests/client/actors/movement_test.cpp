// Walking on a synthetic walk mask: planning and the straight probe,
// waypoints of a path, time-scaled steps, the wall push and slide, the
// bound on pushing, and the arrow keys.
#include <cmath>

#include "ActorsFixture.h"

namespace actors {
namespace {

using Path = AStar::Path;

class MovementTest : public ActorsTest {
protected:
    std::shared_ptr<Role> walker(double x = 200, double y = 350) { return place(x, y, "LF_1"); }

    // Ticks until the actor stands (at most `limit`); the ticks taken.
    static int walk(Role& actor, int limit = 500) {
        int n = 0;
        while (actor.state == 1 && n < limit) {
            tick(actor);
            ++n;
        }
        return n;
    }

    // The waypoints a walk heads for, in order.
    static std::vector<rt::Point> waypoints(Role& actor) {
        std::vector<rt::Point> out;
        for (int n = 0; actor.state == 1 && n < 500; ++n) {
            tick(actor);
            if (actor.state == 1 &&
                (out.empty() || out.back().x != actor.waypoint().x || out.back().y != actor.waypoint().y))
                out.push_back(actor.waypoint());
        }
        return out;
    }

    static double distanceTo(const Role& a, double x, double y) { return std::hypot(a.x() - x, a.y() - y); }
};

TEST_F(MovementTest, TargetsWithinOneStepArriveAtOnceAndUnwalkableOnesAreRefused) {
    auto actor = walker();
    int arrived = 0;
    EXPECT_FALSE(actor->readyMove(205, 350, false, [&] { ++arrived; }));
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(actor->state, 0);
    ASSERT_TRUE(actor->readyMove(400, 350));
    tick(*actor);
    const double x = actor->x();
    EXPECT_FALSE(actor->readyMove(400, 100, false, [&] { ++arrived; }));  // above the band
    EXPECT_FALSE(actor->readyMove(10, 350, false, [&] { ++arrived; }));   // left of it
    EXPECT_FALSE(actor->readyMove(900, 350, false, [&] { ++arrived; }));  // outside the picture
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(actor->state, 1);  // the walk in progress goes on
    tick(*actor);
    EXPECT_GT(actor->x(), x);
    EXPECT_DOUBLE_EQ(actor->walkTarget().x, 400);
}

TEST_F(MovementTest, AnOpenWalkStepsBySpeedThenByElapsedTimeAndEndsOnTheTarget) {
    auto actor = walker();
    std::vector<std::string> log;
    actor->addEventListener(Role::MOVE_OVER, [&](rt::Event&) { log.push_back("move_Over"); });
    ASSERT_TRUE(
        actor->readyMove(260, 350, true, [&] { log.push_back("arrived in state " + std::to_string(actor->state)); }));
    EXPECT_EQ(actor->path(), (Path{{11, 19}, {14, 19}}));  // the probe: start and end cells only
    EXPECT_TRUE(tick(*actor));                             // a scrolled walk moves the camera
    EXPECT_DOUBLE_EQ(actor->x(), 206);                     // the first step after standing is `speed`
    rt::Runtime::get().advance(200);
    actor->onFrame();
    EXPECT_DOUBLE_EQ(actor->x(), 231);  // 200 ms would be 36 px: the cap is 25
    walk(*actor);
    EXPECT_EQ(actor->state, 0);
    EXPECT_DOUBLE_EQ(actor->x(), 260);
    EXPECT_DOUBLE_EQ(actor->y(), 350);
    EXPECT_EQ(log, (std::vector<std::string>{"move_Over", "arrived in state 0"}));

    // Without scrolling no event, and the ticks ask for no camera.
    log.clear();
    ASSERT_TRUE(actor->readyMove(300, 350));
    EXPECT_FALSE(tick(*actor));
    walk(*actor);
    EXPECT_TRUE(log.empty());
}

TEST_F(MovementTest, PathsAreWalkedAsSegmentsBetweenTheirTurns) {
    mask.open(0, 0, 800, 480);
    struct Case {
        const char* name;
        Path path;
        rt::Point target;
        std::vector<rt::Point> expected;
    };
    const Case cases[] = {
        {"diagonal then a row: the corner is cut",
         {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}},
         {100, 40},
         {{18, 18}, {100, 40}}},
        {"a column then a row: the turn stays",
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
         {40, 40},
         {{0, 36}, {40, 40}}},
        {"diagonal cells one by one", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {60, 60}, {{18, 18}, {36, 36}, {60, 60}}},
        {"one cell", {{0, 0}}, {12, 12}, {{12, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto actor = place(1, 1, "LF_1");
        ASSERT_TRUE(actor->startMove(c.path, c.target.x, c.target.y));
        const auto seen = waypoints(*actor);
        ASSERT_EQ(seen.size(), c.expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_DOUBLE_EQ(seen[i].x, c.expected[i].x) << i;
            EXPECT_DOUBLE_EQ(seen[i].y, c.expected[i].y) << i;
        }
        EXPECT_DOUBLE_EQ(actor->x(), c.target.x);
        EXPECT_DOUBLE_EQ(actor->y(), c.target.y);
        actor->removeSelf();
    }
}

TEST_F(MovementTest, ABlockedProbeAsksThePathFinder) {
    mask.wall(390, 240, 20, 100);  // a post in the way
    auto actor = walker(300, 300);
    ASSERT_TRUE(actor->readyMove(500, 300));
    // Over the scenes' tile model the path is the straight row of cells.
    ASSERT_EQ(actor->path().size(), size_t(500 / 18 - 300 / 18 + 1));
    actor->aStar.reset();
    actor->stand();
    EXPECT_FALSE(actor->readyMove(500, 300));  // no path finder: no path
    actor->aStar = std::make_shared<AStar>(tiles, 0);
    EXPECT_FALSE(actor->readyMove(500, 300));  // the search gives up
}

TEST_F(MovementTest, AWallPushesTheFrontEdgeBackAndTheActorSlidesPastItsEnd) {
    mask.wall(400, 240, 100, 112);  // ends 2 px below the walking line
    auto actor = walker(300, 350);
    ASSERT_TRUE(actor->readyMove(700, 350));
    int slides = 0;
    for (int n = 0; n < 40; ++n) {
        const double y = actor->y();
        tick(*actor);
        EXPECT_TRUE(actor->walkable(actor->x() + 25, actor->y())) << "the front edge stays on walkable ground";
        if (actor->y() - y > 1) {
            EXPECT_DOUBLE_EQ(actor->y() - y, 4);
            EXPECT_DOUBLE_EQ(actor->x(), 374);  // pushed back until x + 25 is walkable
            ++slides;
        }
    }
    EXPECT_EQ(slides, 1);
    walk(*actor);
    EXPECT_DOUBLE_EQ(actor->x(), 700);  // past the wall, on the target
}

TEST_F(MovementTest, WithoutGroundBelowTheFrontEdgeTheSlideGoesUp) {
    mask.wall(400, 240, 100, 240);
    auto actor = walker(300, 477);
    ASSERT_TRUE(actor->readyMove(700, 477));
    const double y = actor->y();
    for (int n = 0; n < 30 && actor->y() == y; ++n) tick(*actor);
    EXPECT_DOUBLE_EQ(actor->y() - y, -4);  // 4 px down would leave the picture
    EXPECT_DOUBLE_EQ(actor->x(), 374);
}

TEST_F(MovementTest, ABlockedStepNearItsWaypointCountsAsArrived) {
    mask.wall(400, 240, 100, 240);
    auto actor = walker(300, 350);
    ASSERT_TRUE(actor->readyMove(390, 350));
    EXPECT_LT(walk(*actor), 40);
    EXPECT_EQ(actor->state, 0);
    EXPECT_DOUBLE_EQ(actor->x(), 390);  // the end of a walk is always its target
}

TEST_F(MovementTest, AnActorPushingAgainstAWallItCannotPassGivesUp) {
    mask.wall(400, 240, 100, 240).open(520, 240, 250, 240);
    auto actor = walker(300, 350);
    int arrived = 0, over = 0;
    actor->addEventListener(Role::MOVE_OVER, [&](rt::Event&) { ++over; });
    ASSERT_TRUE(actor->readyMove(600, 350, true, [&] { ++arrived; }));
    const int ticks = walk(*actor, 1000);
    EXPECT_LT(ticks, 200);
    EXPECT_EQ(actor->state, 0);
    EXPECT_LT(actor->x(), 375);  // where it stood, not on the target
    EXPECT_TRUE(actor->walkable(actor->x() + 25, actor->y()));
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(over, 1);
}

TEST_F(MovementTest, OutsideTheCameraWindowNoWallIsTested) {
    mask.wall(400, 240, 20, 240);
    camera->setScrollRect(rt::Rect{600, 0, 800, 480});
    auto actor = walker(300, 350);
    ASSERT_TRUE(actor->readyMove(500, 350));
    walk(*actor);
    EXPECT_DOUBLE_EQ(actor->x(), 500);
}

TEST_F(MovementTest, ADeadActorAcceptsAWalkButDoesNotMove) {
    auto actor = walker();
    actor->state = 99;
    EXPECT_TRUE(actor->readyMove(400, 350));
    for (int i = 0; i < 10; ++i) tick(*actor);
    EXPECT_DOUBLE_EQ(actor->x(), 200);
    actor->state = -1;  // inactive: nothing at all
    EXPECT_FALSE(tick(*actor));
}

TEST_F(MovementTest, ArrowKeys) {
    auto actor = walker(400, 350);
    std::vector<std::string> log;
    actor->addEventListener(Role::MOVE_OVER, [&](rt::Event&) { log.push_back("move_Over"); });
    actor->keyStartMove(1, 0);
    actor->keyStartMove(1, 0);  // key repeat: ignored
    EXPECT_EQ(log.size(), 1u);
    actor->keyStartMove(0, -1);
    EXPECT_EQ(actor->state, 2);
    EXPECT_EQ(actor->speedX(), 1);
    EXPECT_EQ(actor->speedY(), -1);
    EXPECT_TRUE(tick(*actor));
    EXPECT_NEAR(actor->x(), 400 + 6 * Role::SQRT_2, 1e-9);  // the first step after standing
    EXPECT_NEAR(actor->y(), 350 - 6 * Role::SQRT_2, 1e-9);
    actor->stopKeyMove(-1, 0);  // the other direction of an axis: nothing
    EXPECT_EQ(actor->speedX(), 1);
    actor->stopKeyMove(1, 0);
    EXPECT_EQ(actor->speedX(), 0);
    EXPECT_EQ(actor->state, 2);
    const double x = actor->x(), y = actor->y();
    rt::Runtime::get().advance(330);  // ten ticks late: the factor stops at 3
    actor->onFrame();
    EXPECT_DOUBLE_EQ(actor->x(), x);
    EXPECT_NEAR(actor->y(), y - 18, 1e-9);
    actor->keyStartMove(0, 1);  // the opposite direction takes over
    EXPECT_EQ(actor->speedY(), 1);
    actor->stopKeyMove(0, 1);
    EXPECT_EQ(actor->state, 0);
    // A path walk switches to the keys and back.
    ASSERT_TRUE(actor->readyMove(600, 350));
    actor->keyStartMove(-1, 0, false);
    EXPECT_EQ(actor->state, 2);
    tick(*actor);
    EXPECT_FALSE(actor->facingRight());
    ASSERT_TRUE(actor->readyMove(600, 350));
    EXPECT_EQ(actor->state, 1);
}

TEST_F(MovementTest, ABlockedKeyStepLooksAcrossItsDirection) {
    auto actor = walker(400, 479);
    actor->keyStartMove(1, 0);
    actor->keyStartMove(0, 1);
    tick(*actor);  // down-right at the bottom edge: found higher up
    EXPECT_NEAR(actor->x(), 400 + 6 * Role::SQRT_2, 1e-9);
    EXPECT_LT(actor->y(), 480);
    EXPECT_GE(actor->y(), 479 + 6 * Role::SQRT_2 - 20);

    // A wall from top to bottom: none of the 41 places fits; the actor stays.
    mask.wall(440, 240, 40, 240);
    actor->stopKeyMove(1, 1);
    actor->setPosition(410, 400);
    actor->keyStartMove(1, 0);
    tick(*actor);
    EXPECT_DOUBLE_EQ(actor->x(), 410);
    EXPECT_DOUBLE_EQ(actor->y(), 400);
    // Walking up against the top edge looks sideways.
    actor->stopKeyMove(1, 1);
    actor->setPosition(100, 242);
    actor->keyStartMove(0, -1);
    tick(*actor);
    EXPECT_DOUBLE_EQ(actor->y(), 242);
}

}  // namespace
}  // namespace actors
