#include "GameMvc/Command/worldBoss/net/AutoJoinStateCmds.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "rt/core/Trace.h"

void R_EnterForDataInitCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    bool messFight = false;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t kind = packet.readInt();
        if (kind == KIND_WORLD_BOSS) {
            for (int k = 0; k < 3; ++k) packet.readInt();
        } else if (kind == KIND_MESS_FIGHT) {
            messFight = true;
        } else {
            rt::trace("R_EnterForDataInitCmd: registration kind", kind, "is unknown; the state is not applied");
            return;
        }
    }
    for (int k = 0; k < 3; ++k) packet.readBoolean();
    const int32_t state = packet.readByte();
    if (auto proxy = rt::find<MessFightSearchProxy>()) proxy->setAutoFight(messFight);
    MessFightSearchBoardMediator::applyState(state);
}

void R_OfflineHookingState::read(RecvPacket& packet) {
    packet.readBoolean();
    const int32_t state = packet.readByte();
    auto proxy = rt::find<MessFightSearchProxy>();
    if (!proxy || proxy->mState == state) return;
    MessFightSearchBoardMediator::applyState(state);
    proxy->mState = state;
}

GAME_CLASS_FACTORIES(AutoJoinStateCmds) {
    factories.command<R_EnterForDataInitCmd>("R_EnterForDataInitCmd");
    factories.command<R_OfflineHookingState>("R_OfflineHookingState");
}
