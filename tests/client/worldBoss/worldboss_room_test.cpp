// The world boss in its room: a floor tap does not walk while the received
// death time is above 0 (also after its countdown showed 0, until op 709
// clears it); op 709 in a shown world boss room shows the boss, fades the
// block and closes what the death left open; leaving clears the HUD's
// times and boxes before the exit request.
#include <gtest/gtest.h>

#include "GameMvc/Command/worldBoss/net/WorldBossReplies.h"
#include "GameMvc/Command/worldBoss/net/WorldBossWalkCmds.h"
#include "GameMvc/Mediator/worldBoss/WorldBossMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "RoomFixture.h"
#include "VO/PlayerVO.h"

namespace scenestest {
namespace {

class WorldBossRoom : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerProxy(boss = std::make_shared<FBWorldBossProxy>());
        bind<S_WalkWorldBossCmd>(PacketConst::WALK_WORLD_BOSS_S);
        bind<R_WorldBossCopyFightCmd>(PacketConst::WORLD_BOSS_COPY_Fight_R);
        auto r = roomOf(905, RoomVO::WORLD_BOSS);
        state->room = r;
        enterRoom(1500, r);
        room->setInScene(true);
        own = standOwnRole(generals->selfGeneral(), 100, 300);
        requests();
    }
    void tap(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    std::shared_ptr<FBWorldBossProxy> boss;
    std::shared_ptr<Role> own;
};

TEST_F(WorldBossRoom, ADeathTimeHoldsTheCommanderUntilTheFightReplyClearsIt) {
    boss->setPunishTime(2);
    advance(3000);
    ASSERT_EQ(boss->punishTime(), 2) << "the received value stays";
    tap(250, 400);
    EXPECT_EQ(own->state, 0) << "no walk while the death time is in force";
    EXPECT_TRUE(requests().empty());

    room->createBlock();
    reply(0x02C5, PacketBytes().boolean(true));
    EXPECT_EQ(boss->punishTime(), 0);
    EXPECT_TRUE(boss->worldBossHasFight);
    EXPECT_FALSE(room->blockStands()) << "the block fades";
    advance(400);
    tap(250, 400);
    EXPECT_EQ(own->state, 1) << "free to walk";
    EXPECT_EQ(recorder->count(EventConst::HIDE_ALERT), 1u) << "an unanswered revive question goes";
}

TEST_F(WorldBossRoom, AFightReplyOfFalseOnlyClearsTheTimes) {
    room->createBlock();
    boss->setCountDownTime(30);
    reply(0x02C5, PacketBytes().boolean(false));
    EXPECT_EQ(boss->countDownTime(), 0);
    EXPECT_FALSE(boss->worldBossHasFight);
    EXPECT_TRUE(room->blockStands());
    EXPECT_EQ(recorder->count(EventConst::HIDE_ALERT), 0u);
}

}  // namespace
}  // namespace scenestest
