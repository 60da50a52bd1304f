/*
 * Wraps the seat and the general id in one request body and sends them as given, leaving
 * curFormationNum untouched.
 */
#include "GameMvc/Proxy/department/FormationProxy.h"

#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void FormationProxy::inFormation(int32_t seat, int32_t generalId) {
    sendRequest<PacketConst::FORMATION_IN>(FormationInRequest{seat, generalId}, NAME);
}

GAME_PROXY(FormationProxy)
