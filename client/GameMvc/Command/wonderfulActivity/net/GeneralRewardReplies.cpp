/*
 * Records the server's word on the three hero gifts in SignInRegisterProxy and updates the hero
 * gift panel if it is on the screen. Both handlers pick the gift's two flags through giftFlags()
 * and set one of them. The gain reply may also retire the first-recharge button, which it tests
 * after setting its flag so that the last gift counts.
 */
#include "GameMvc/Command/wonderfulActivity/net/GeneralRewardReplies.h"

#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/Recharge/UpdateFirstRechargeBtnStateCmd.h"
#include "GameMvc/Mediator/herogift/HeroGiftMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "rt/core/Trace.h"
#include "view/main/ActivityItem.h"

namespace {

// The gifts' flags (taken, claimable) of index 0-2, or null (one line).
std::pair<bool*, bool*> giftFlags(SignInRegisterProxy& gifts, int32_t index, const char* who) {
    switch (index) {
    case 0: return {&gifts.hasGain1, &gifts.canGain1};
    case 1: return {&gifts.hasGain2, &gifts.canGain2};
    case 2: return {&gifts.hasGain3, &gifts.canGain3};
    default: rt::trace(std::string(who) + ": no hero gift has the index", index); return {nullptr, nullptr};
    }
}

}  // namespace

void R_GeneralRewardStateUpdateCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readInt();
    auto gifts = rt::find<SignInRegisterProxy>();
    if (!gifts) return;
    auto [taken, claimable] = giftFlags(*gifts, index, "R_GeneralRewardStateUpdateCmd");
    // Both pointers are null together, so testing one is enough for the read of *taken below.
    if (!claimable) return;
    *claimable = true;
    // Buttons count from 1 and gifts from 0: index 2 is button 3.
    if (auto panel = rt::find<HeroGiftMediator>(); panel && panel->isStage()) panel->setBtnEnabled(index + 1, !*taken);
}

void R_GeneralRewardGainCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readInt();
    auto gifts = rt::find<SignInRegisterProxy>();
    if (!gifts) return;
    auto [taken, claimable] = giftFlags(*gifts, index, "R_GeneralRewardGainCmd");
    if (!taken) return;
    *taken = true;
    if (auto panel = rt::find<HeroGiftMediator>(); panel && panel->isStage()) panel->initAfterShow();
    auto vip = rt::find<VipProxy>();
    // Without a VIP proxy the recharge award is unknown, and the button stays as it is.
    if (!vip || !vip->hasGainFirstRechargAward || !UpdateFirstRechargeBtnStateCmd::allHeroGiftsTaken()) return;
    if (auto hud = rt::find<MainUIMediator>(); hud && hud->firstRechargeBtn) {
        hud->firstRechargeBtn->setVisible(false);
        // The open flag is cleared as well as the visibility, so the button is not left hidden but
        // still marked open.
        hud->firstRechargeBtn->isOpen = false;
    }
}

GAME_COMMAND(R_GeneralRewardStateUpdateCmd)
GAME_COMMAND(R_GeneralRewardGainCmd)
