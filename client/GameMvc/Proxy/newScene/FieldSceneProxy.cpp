/*
 * Sends the requests to enter a field and to return to a city; neither touches currentField or
 * isFirstFight, which are left to other code.
 */
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void FieldSceneProxy::enterField(int32_t gateId, uint8_t entryType) {
    sendRequest<PacketConst::CITY_TO_FIELD>(FieldEntry{gateId, entryType}, "FieldSceneProxy");
}

void FieldSceneProxy::leaveField(int32_t cityId) { sendRequest<PacketConst::FIELD_TO_CITY>(cityId, "FieldSceneProxy"); }

GAME_PROXY(FieldSceneProxy)
