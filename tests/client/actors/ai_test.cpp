// Follower heroes after a scripted leader, and monsters.
#include <cmath>

#include "ActorsFixture.h"
#include "VO/GeneralVO.h"
#include "tool/PointTool.h"
#include "view/newScene/AiMonsterRole.h"
#include "view/newScene/AiRole.h"

namespace actors {
namespace {

GeneralVOPtr seated(uint32_t seat) {
    auto vo = std::make_shared<GeneralVO>();
    vo->seatID = seat;
    return vo;
}

class FollowerTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        leader = place(400, 350, "LF_2", seated(0));
    }
    std::shared_ptr<AiRole> follower(double x, double y, uint32_t seat = 3) {
        auto f = place<AiRole>(x, y, "LF_1", seated(seat));
        f->reference = leader;
        return f;
    }
    // The leader walks (its state and walk target) but is not ticked.
    void leaderWalks(double x, double y) { ASSERT_TRUE(leader->readyMove(x, y)); }
    // Seat offset of `seat` minus the leader's (seat 0), from the point.
    static rt::Point seat(uint32_t s, rt::Point at) {
        return {PointTool::L_Points[s].x - PointTool::L_Points[0].x + at.x,
                PointTool::L_Points[s].y - PointTool::L_Points[0].y + at.y};
    }
    static void ticks(AiRole& f, int n) {
        for (int i = 0; i < n; ++i) tick(f);
    }
    std::shared_ptr<Role> leader;
};

TEST_F(FollowerTest, ANewFollowerIsChoosing) {
    auto f = Role::create<AiRole>("LF_1");
    EXPECT_EQ(f->AiState, 1);
    EXPECT_EQ(f->state, 0);
    f->onFrame();  // without a leader nothing happens
    EXPECT_EQ(f->AiState, 1);
}

TEST_F(FollowerTest, AStandingLeaderSendsFollowersToTheirFormationSeats) {
    auto f = follower(300, 350);
    tick(*f);
    EXPECT_EQ(f->AiState, 3);
    EXPECT_EQ(f->state, 1);
    ticks(*f, 20);
    EXPECT_EQ(f->AiState, 4);
    EXPECT_EQ(f->state, 0);
    const rt::Point target = seat(3, leader->position());
    EXPECT_DOUBLE_EQ(f->x(), target.x);
    EXPECT_DOUBLE_EQ(f->y(), target.y);
    ticks(*f, 5);  // seated: stays
    EXPECT_EQ(f->AiState, 4);

    // Already within one step of the seat: put on it without walking.
    auto near = follower(target.x + 2, target.y + 2);
    tick(*near);
    EXPECT_EQ(near->AiState, 4);
    EXPECT_EQ(near->state, 0);
    EXPECT_DOUBLE_EQ(near->x(), target.x);
}

TEST_F(FollowerTest, ALeaderThatWalksTurnsSeatedFollowersBackToChoosing) {
    for (int start : {2, 3, 4}) {
        SCOPED_TRACE(start);
        auto f = follower(330, 300);
        f->AiState = start;
        leaderWalks(700, 350);
        tick(*f);
        EXPECT_TRUE(f->AiState == 1 || f->AiState == 0) << f->AiState;  // chose at once, or not yet
        leader->stand();
        f->removeSelf();
    }
    // A following follower goes on following.
    auto f = follower(330, 350);
    leaderWalks(700, 350);
    for (int i = 0; i < 50 && f->AiState != 0; ++i) tick(*f);
    ASSERT_EQ(f->AiState, 0);
    tick(*f);
    EXPECT_EQ(f->AiState, 0);
}

TEST_F(FollowerTest, AFollowerFarAheadWaitsUntilTheLeaderComesWithinRange) {
    leader->setPosition(200, 350);
    leaderWalks(700, 350);
    auto f = follower(350, 350);
    ticks(*f, 60);
    EXPECT_EQ(f->AiState, 1);
    EXPECT_DOUBLE_EQ(f->x(), 350);
    leader->setPosition(260, 350);  // now within 100 px behind it
    for (int i = 0; i < 60 && f->AiState != 0; ++i) tick(*f);
    EXPECT_EQ(f->AiState, 0);
    EXPECT_GE(f->walkTarget().x, 350);
    EXPECT_LT(f->walkTarget().x, 360);
}

TEST_F(FollowerTest, FollowingPointsLieWithinRangeOfTheLeaderOnEitherSide) {
    for (bool right : {true, false}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::to_string(seed) + (right ? " right" : " left"));
            rt::Runtime::get().seedRandom(seed);
            leader->setPosition(400, 350);
            leader->keyStartMove(right ? 1 : -1, 0, false);
            tick(*leader);  // faces and walks
            auto f = follower(right ? 340 : 460, 300);
            for (int i = 0; i < 20 && f->AiState != 0; ++i) tick(*f);
            if (f->AiState == 0) {
                const double tx = f->walkTarget().x, lx = leader->x();
                EXPECT_GE(tx, lx - 100 - 1e-9);
                EXPECT_LE(tx, lx + 100 + 1e-9);
                EXPECT_TRUE(right ? tx >= 340 : tx <= 460);  // never behind its own place
                EXPECT_GE(f->walkTarget().y, 300);
                EXPECT_LE(f->walkTarget().y, leader->y());
            }
            f->removeSelf();
            leader->stopKeyMove(-1, -1);
            leader->stopKeyMove(1, 1);
        }
    }
}

TEST_F(FollowerTest, AtTheEndOfAWalkAFollowerOfAWalkingLeaderWalksOnWithoutStanding) {
    leader->setPosition(500, 350);
    leaderWalks(760, 350);
    auto f = follower(420, 350);
    for (int i = 0; i < 50 && f->AiState != 0; ++i) tick(*f);
    ASSERT_EQ(f->AiState, 0);
    // A walk that ends while the leader walks is followed by the next at
    // once: the target changes between two ticks of walking.
    int continued = 0;
    for (int i = 0; i < 200; ++i) {
        const rt::Point target = f->walkTarget();
        const int before = f->state;
        tick(*f);
        ASSERT_TRUE(f->AiState == 0 || f->AiState == 1) << f->AiState;
        if (before == 1 && f->state == 1 && (f->walkTarget().x != target.x || f->walkTarget().y != target.y))
            ++continued;
    }
    EXPECT_GE(continued, 2);
    // The leader stops: to the seat around where it stands.
    leader->stand();
    ticks(*f, 60);
    EXPECT_EQ(f->AiState, 4);
    const rt::Point s = seat(3, leader->position());
    EXPECT_DOUBLE_EQ(f->x(), s.x);
    EXPECT_DOUBLE_EQ(f->y(), s.y);
}

TEST_F(FollowerTest, LiningUpTakesTheFightSeatAroundTheLeadersWalkTarget) {
    auto f = follower(300, 350, 5);
    leaderWalks(500, 300);
    f->readyFight = true;
    f->AiState = 5;
    tick(*f);
    EXPECT_EQ(f->AiState, 6);
    ticks(*f, 60);
    EXPECT_EQ(f->AiState, 7);
    const rt::Point s = seat(5, {500, 300});
    EXPECT_DOUBLE_EQ(f->x(), s.x);
    EXPECT_DOUBLE_EQ(f->y(), s.y);
    EXPECT_TRUE(f->facingRight());
    leader->stand();
    ticks(*f, 3);
    EXPECT_EQ(f->AiState, 7);  // stays until the scene sets 1
    f->AiState = 1;
    f->readyFight = false;
    tick(*f);
    EXPECT_NE(f->AiState, 7);
}

TEST_F(FollowerTest, AnUnreachableSeatIsTriedAgainNextTick) {
    leader->setPosition(250, 250);  // seat 8 would lie left of the band
    auto f = follower(400, 400, 8);
    tick(*f);
    // Moved toward the follower 25 px at a time until walkable: a walk.
    EXPECT_EQ(f->AiState, 3);
    const rt::Point s = seat(8, leader->position());
    EXPECT_GT(f->walkTarget().x, s.x);
    EXPECT_TRUE(f->walkable(f->walkTarget().x, f->walkTarget().y));
}

TEST_F(FollowerTest, NearPointsAndRemoval) {
    auto f = follower(100, 300);
    const rt::Point p = f->getNearPoint({200, 300});
    EXPECT_DOUBLE_EQ(p.x, 175);
    EXPECT_DOUBLE_EQ(p.y, 300);
    const rt::Point q = f->getNearPoint({110, 300});
    EXPECT_DOUBLE_EQ(q.x, 85);  // closer than 25: beyond the follower
    f->removeSelf();
    EXPECT_EQ(f->AiState, -1);
    EXPECT_FALSE(f->reference.lock());
}

class MonsterTest : public ActorsTest {};

TEST_F(MonsterTest, MonstersFaceTheWatchedRoleAndStayInPlace) {
    auto player = place(600, 350, "LF_2");
    auto m = place<AiMonsterRole>(400, 350, "LF_20006");
    EXPECT_EQ(m->attack_hot_Area_X, 300);
    m->setReference(player);
    EXPECT_TRUE(m->facingRight());
    m->initCreatePoint();
    EXPECT_EQ(m->createX, 400);
    player->setPosition(300, 350);
    m->run();
    m->stand();
    EXPECT_FALSE(m->facingRight());
    m->AiState = 2;
    m->run();
    m->stand();
    EXPECT_EQ(m->AiState, 0);
    EXPECT_FALSE(m->enjoy());
    EXPECT_EQ(m->AiState, 3);
    m->setIsShowFight(true);
    EXPECT_EQ(m->AiState, -1);
    m->setIsShowFight(false);
    EXPECT_EQ(m->AiState, 3);
    for (int i = 0; i < 100; ++i) tick(*m);
    EXPECT_DOUBLE_EQ(m->x(), 400);
    EXPECT_TRUE(m->hitTestAttackHot(*player));  // 100 px away: inside its large box
    m->removeSelf();
    EXPECT_EQ(m->AiState, -1);
    EXPECT_FALSE(m->reference());
}

}  // namespace
}  // namespace actors
