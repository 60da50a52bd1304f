#include "GameMvc/Proxy/jackal/JackalProxy.h"

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void JackalProxy::getSecondPassCost(int32_t index) {
    sendRequest(
        PacketConst::FORTRESS_GET_PASS_COST, [&](SendPacket& p) { p.writeInt(index); }, NAME);
}

GAME_PROXY(JackalProxy)
