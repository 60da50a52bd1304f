/*
 * Applies the recharge replies to the tiers held by GiftProxy, then tells the badge and the
 * window. The total decides which tiers are reached, and the claimed ids are laid over that
 * result.
 */
#include "GameMvc/Command/gift/net/ServerOpenWelfareReplies.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/gift/ActivitieManagerMeidator.h"
#include "GameMvc/Mediator/gift/RechargeGiftMediator.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"

namespace {
void redrawTab() {
    if (auto tab = rt::find<RechargeGiftMediator>()) tab->setModel();
}
}  // namespace

void R_ServerOpenWelfareInitCmd::read(RecvPacket& p) {
    const int32_t cash = p.readInt();
    std::vector<int32_t> claimed;
    const int32_t n = p.readInt();
    for (int32_t i = 0; i < n; ++i) claimed.push_back(p.readInt());
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    // The true flag evaluates every tier afresh, so the claimed marks must come after it. With ids
    // 1 and 3 listed, those two end as claimed whatever the total gave them.
    gifts->setRechargeCash(cash, true);
    for (const int32_t id : claimed)
        if (auto tier = gifts->getRechargeGiftVoById(id)) tier->state = GiftProxy::RECHARGE_HAS_GET;
    send(EventConst::CHECK_GIFT_RECEIVE);
}

void R_ServerOpenWelfareUpdateCmd::read(RecvPacket& p) {
    const int32_t cash = p.readInt();
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    // The false flag leaves claimed tiers as they are, so a new total cannot make them claimable
    // again.
    gifts->setRechargeCash(cash, false);
    redrawTab();
    send(EventConst::CHECK_GIFT_RECEIVE);
}

void R_ServerOpenWelfareGainCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    // The state is set before the redraw, the badge check and the all-claimed test, since each of
    // them depends on it. An unknown id changes no tier, but the steps below still run.
    if (auto tier = gifts->getRechargeGiftVoById(id)) tier->state = GiftProxy::RECHARGE_HAS_GET;
    redrawTab();
    gifts->checkReceive(GiftProxy::RECHARGE_TAB);
    send(EventConst::CHECK_GIFT_RECEIVE);
    if (gifts->allRechargeGiftHasGain())
        if (auto window = rt::find<ActivitieManagerMeidator>()) window->changeTabVisible();
    if (id == VIP_TIER) {
        send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
        send(EventConst::HIDE_UI, std::string(TURN_INTO_VIP));
    }
}

GAME_COMMAND(S_ServerOpenWelfareGainCmd)
GAME_COMMAND(R_ServerOpenWelfareInitCmd)
GAME_COMMAND(R_ServerOpenWelfareUpdateCmd)
GAME_COMMAND(R_ServerOpenWelfareGainCmd)
