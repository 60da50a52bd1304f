/*
 * Sends a worship choice as it stands, but lets the cool-down request out only after the VIP gate,
 * the price check and the confirmation, in that order.
 */
#include "GameMvc/Command/ArmyGroup/Net/boss/CorpsBossRequests.h"

#include "GameMvc/ClassFactories.h"

#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

void S_CorpsBossAdoreSelfInfoCmd::run(const CorpsAdoreChoice& choice) { request(choice); }

void S_CorpsBossClearCdCmd::run() {
    if (!PaidActionGate::pass(GameConfigUtild::corpsBaseCdVipLevel(), GameConfigUtild::corpsBaseCdVipLevelMsg()))
        return;
    auto info = rt::find<CorpsInfoProxy>();
    // Without the proxy the price counts as 0.
    const int32_t price = info ? info->clareCdCash : 0;
    const std::string priceText = std::to_string(price);
    // The callback captures nothing, so it does not depend on this command still existing when the
    // player confirms.
    PaidActionGate::payAndConfirm(price, ClientText::get(TEXT_GOLD),
                                  StringTool::replace(ClientText::get(TEXT_CONFIRM), "{p}", priceText), CONFIRM_INDEX,
                                  [] { sendRequest<PacketConst::CORPS_BOSS_CLEAR_CD>("S_CorpsBossClearCdCmd"); });
}

GAME_COMMAND(S_CorpsBossEnterInfoCmd)
GAME_COMMAND(S_CorpsBossAdoreSelfInfoCmd)
GAME_COMMAND(S_CorpsBossClearCdCmd)
