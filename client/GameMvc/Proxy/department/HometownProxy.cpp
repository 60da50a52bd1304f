#include "GameMvc/Proxy/department/HometownProxy.h"

#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void HometownProxy::trainIn(int32_t generalId, int32_t seatIndex) {
    sendRequest(
        PacketConst::TRAINING_IN_OUT,
        [&](SendPacket& p) {
            p.writeByte(TRAIN_IN);
            p.writeInt(generalId);
            p.writeByte(seatIndex);
        },
        NAME);
}

void HometownProxy::trainOut(int32_t seatIndex) {
    sendRequest(
        PacketConst::TRAINING_IN_OUT,
        [&](SendPacket& p) {
            p.writeByte(TRAIN_OUT);
            p.writeInt(seatIndex);
        },
        NAME);
}

GAME_PROXY(HometownProxy)
