/*
 * Records that the first-recharge award was claimed and brings the affected boards up to date. The
 * claim request has no code of its own here beyond its registration.
 */
#include "GameMvc/Command/Recharge/FirstRechargeCmds.h"

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Vip/VipTrialBoard.h"
#include "GameMvc/Mediator/recharge/FirstRechargeMediator.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"

void R_FirstRechargeGainCmd::read(RecvPacket& packet) {
    if (!packet.readBoolean()) return;
    auto vip = rt::find<VipProxy>();
    if (!vip) return;
    // Set before the events below, because UpdateFirstRechargeBtnStateCmd reads this flag to
    // choose the button's state.
    vip->hasGainFirstRechargAward = true;
    if (auto board = rt::find<FirstRechargeMediator>(); board && board->isStage())
        send(EventConst::HIDE_UI, std::string(FirstRechargeMediator::NAME));
    send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    if (auto becomeVip = rt::find<BaseUIMediator>(VipTrialBoard::BECOME_VIP_NAME); becomeVip && becomeVip->isStage())
        becomeVip->initAfterShow();
}

GAME_COMMAND(S_FirstRechargeGainCmd)
GAME_COMMAND(R_FirstRechargeGainCmd)
