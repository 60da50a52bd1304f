/*
 * Sends the quit request under this proxy's name and keeps no state.
 */
#include "GameMvc/Proxy/fight/SceneProxy.h"

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void SceneProxy::sendQuitFight() { sendRequest<PacketConst::QUIT_FIGHT>(NAME); }

GAME_PROXY(SceneProxy)
