/*
 * Requests the opening of a treasure and finds a pending one by index.
 */
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"

#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void SceneTreasureProxy::sendTreasure(uint32_t id) { sendRequest<PacketConst::TREASURE_OPEN>(int32_t(id), NAME); }

TreasureVOPtr SceneTreasureProxy::getTreasureVO(int32_t index) const {
    // No list means nothing waits, so the lookup ends before dereferencing it.
    if (!treasures) return nullptr;
    for (const auto& t : *treasures)
        if (t && t->index == index) return t;
    return nullptr;
}

GAME_PROXY(SceneTreasureProxy)
