#include "GameMvc/Proxy/junk/JunkProxy.h"

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void JunkProxy::gather(int32_t index) {
    sendRequest(
        PacketConst::JUNK_GATHER, [&](SendPacket& p) { p.writeInt(index); }, NAME);
}

void JunkProxy::change() {
    sendRequest(
        PacketConst::JUNK_CHANGE, [&](SendPacket& p) { p.writeBoolean(needTip); }, NAME);
}

void JunkProxy::add() {
    sendRequest(
        PacketConst::JUNK_ADD_CARD, [](SendPacket&) {}, NAME);
}

void JunkProxy::award() {
    sendRequest(
        PacketConst::JUNK_EXCHANGE, [](SendPacket&) {}, NAME);
}

GAME_PROXY(JunkProxy)
