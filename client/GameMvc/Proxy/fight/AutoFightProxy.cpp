#include "GameMvc/Proxy/fight/AutoFightProxy.h"

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void AutoFightProxy::pauseAutoFight() {
    sendRequest(
        PacketConst::PAUST_AUTOFIGHT, [](SendPacket&) {}, "AutoFightProxy");
}

std::shared_ptr<AutoFightProxy> AutoFightProxy::find() {
    return rt::Facade::getInstance().retrieve<AutoFightProxy>(NAME);
}

GAME_PROXY(AutoFightProxy)
