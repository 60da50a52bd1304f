#include "GameMvc/Proxy/fight/AutoFightProxy.h"

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void AutoFightProxy::pauseAutoFight() {
    sendRequest(
        PacketConst::PAUST_AUTOFIGHT, [](SendPacket&) {}, "AutoFightProxy");
}

GAME_PROXY(AutoFightProxy)
