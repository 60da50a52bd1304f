#include "GameMvc/Proxy/fight/SceneProxy.h"

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

std::shared_ptr<SceneProxy> SceneProxy::find() { return rt::Facade::getInstance().retrieve<SceneProxy>(NAME); }

void SceneProxy::sendQuitFight() {
    sendRequest(
        PacketConst::QUIT_FIGHT, [](SendPacket&) {}, NAME);
}

GAME_PROXY(SceneProxy)
