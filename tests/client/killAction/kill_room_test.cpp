// The kill action in its room: a floor tap does not walk while the final
// award plays, and the claim's refusal (op 719 false) frees the commander.
#include <gtest/gtest.h>

#include "GameMvc/Command/killAction/KillActionReplies.h"
#include "GameMvc/Command/killAction/KillActionWalkCmds.h"
#include "GameMvc/Proxy/killAction/KillActionProxy.h"
#include "RoomFixture.h"
#include "VO/PlayerVO.h"

namespace scenestest {
namespace {

class KillActionRoom : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        rt::Facade::getInstance().registerProxy(proxy = std::make_shared<KillActionProxy>());
        bind<S_WalkKillActionCmd>(PacketConst::WALK_KILL_ACTION_S);
        bind<R_KillActionCopyFinalAwardGetCmd>(PacketConst::KILL_ACTION_COPY_FINAL_AWARD_GET_R);
        auto r = roomOf(905, RoomVO::KILL_ACTION);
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
    std::shared_ptr<KillActionProxy> proxy;
    std::shared_ptr<Role> own;
};

TEST_F(KillActionRoom, TheFinalAwardHoldsTheCommanderUntilItsClaimIsRefused) {
    proxy->isAward = true;
    tap(250, 400);
    EXPECT_EQ(own->state, 0) << "no walk while the award plays";
    EXPECT_TRUE(requests().empty());
    reply(0x02CF, PacketBytes().append({0}));  // false
    EXPECT_FALSE(proxy->isAward);
    tap(250, 400);
    EXPECT_EQ(own->state, 1) << "free to walk";
}

}  // namespace
}  // namespace scenestest
