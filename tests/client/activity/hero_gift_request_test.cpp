// The two requests other boards lean on before their own boards exist: the
// hero gift claim of the sign-in store and the corps base entry.
#include <gtest/gtest.h>

#include <vector>

#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "WireFixture.h"

using hud::Fields;
using hud::Sent;

namespace {

class EarlyRequests : public hud::WireTest {};

TEST_F(EarlyRequests, TheHeroGiftClaimWritesTheIndexAndTheBaseEntryNothing) {
    requests();
    auto gifts = rt::find<SignInRegisterProxy>();
    ASSERT_TRUE(gifts) << "the registry registers the sign-in store";
    gifts->getSignGeneralAward(0);
    gifts->getSignGeneralAward(2);
    rt::Facade::getInstance().send(PacketConst::GO_TO_CORPS_BASE_S);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0434, Fields().intv(0)}, {0x0434, Fields().intv(2)}, {0x0234, {}}}));
}

}  // namespace
