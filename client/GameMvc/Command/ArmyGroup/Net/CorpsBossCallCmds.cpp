/*
 * Registers the boss call request and stores the two replies in CorpsInfoProxy. Each reply writes
 * its value before calling the base scene mediator, so the redraw can use the new number. The
 * value is kept even when no base scene is found.
 */
#include "GameMvc/Command/ArmyGroup/Net/CorpsBossCallCmds.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"

void R_CorpsSelfCallBossTimeCmd::read(RecvPacket& packet) {
    const int32_t left = packet.readInt();
    auto info = rt::find<CorpsInfoProxy>();
    if (!info) return;
    info->callCount = left;
    if (auto base = rt::find<CorpsBaseSceneMediator>(); base && base->hasComponent()) base->changeCd();
}

void R_CorpsSelfAdoreChangedCmd::read(RecvPacket& packet) {
    const int32_t value = packet.readInt();
    auto info = rt::find<CorpsInfoProxy>();
    if (!info) return;
    info->myAdoreValue = value;
    if (auto base = rt::find<CorpsBaseSceneMediator>()) base->changeBossView();
}

GAME_COMMAND(S_CorpsSelfCallBossTimeCmd)
GAME_COMMAND(R_CorpsSelfCallBossTimeCmd)
GAME_COMMAND(R_CorpsSelfAdoreChangedCmd)
