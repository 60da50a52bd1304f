#include "GameMvc/Command/ArmyGroup/Net/boss/CorpsBossRequests.h"

#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Command/task/TaskVipGate.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

void S_CorpsBossAdoreSelfInfoCmd::run(const CorpsAdoreChoice& choice) {
    request([&](SendPacket& p) {
        p.writeInt(choice.slot);
        p.writeInt(choice.option);
    });
}

void S_CorpsBossClearCdCmd::run() {
    if (!TaskVipGate::pass(GameConfigUtild::corpsBaseCdVipLevel(), GameConfigUtild::corpsBaseCdVipLevelMsg())) return;
    auto info = rt::find<CorpsInfoProxy>();
    const int32_t price = info ? info->clareCdCash : 0;
    const std::string priceText = std::to_string(price);
    TaskVipGate::payAndConfirm(price, ClientText::get(TEXT_GOLD),
                               StringTool::replace(ClientText::get(TEXT_CONFIRM), "{p}", priceText), CONFIRM_INDEX,
                               [] { sendRequest<PacketConst::CORPS_BOSS_CLEAR_CD>("S_CorpsBossClearCdCmd"); });
}

GAME_CLASS_FACTORIES(CorpsBossRequests) {
    factories.command<S_CorpsBossEnterInfoCmd>("S_CorpsBossEnterInfoCmd");
    factories.command<S_CorpsBossAdoreSelfInfoCmd>("S_CorpsBossAdoreSelfInfoCmd");
    factories.command<S_CorpsBossClearCdCmd>("S_CorpsBossClearCdCmd");
}
