#include "GameMvc/Proxy/fight/AutoFightProxy.h"

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void AutoFightProxy::setIsDelay(bool value) {
    (void)value;
    sendRequest(
        PacketConst::DELAY_AUTOFIGHT, [](SendPacket&) {}, NAME);
}

void AutoFightProxy::startAutoFight(int32_t count, int32_t gateId, int32_t type) {
    sendRequest(
        PacketConst::START_AUTOFIGHT,
        [&](SendPacket& p) {
            p.writeInt(count);
            p.writeInt(gateId);
            p.writeInt(type);
        },
        NAME);
}

void AutoFightProxy::pauseAutoFight() {
    sendRequest(
        PacketConst::PAUST_AUTOFIGHT, [](SendPacket&) {}, NAME);
}

void AutoFightProxy::quickAutoFight() {
    sendRequest(
        PacketConst::QUICK_AUTOFIGHT, [](SendPacket&) {}, NAME);
}

GAME_PROXY(AutoFightProxy)
