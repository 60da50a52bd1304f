#include "GameMvc/Proxy/department/FormationProxy.h"

#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void FormationProxy::inFormation(int32_t seat, int32_t generalId) {
    sendRequest(
        PacketConst::FORMATION_IN,
        [&](SendPacket& p) {
            p.writeInt(generalId);
            p.writeInt(seat);
        },
        NAME);
}

GAME_PROXY(FormationProxy)
