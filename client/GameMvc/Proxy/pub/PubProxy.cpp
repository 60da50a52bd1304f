/*
 * Decodes the tavern body into an Info, copies that onto the proxy as a separate step, and sends
 * the tavern's two requests.
 */
#include "GameMvc/Proxy/pub/PubProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

// Fills a local Info, so a body that runs short throws before any field of the proxy has changed.
PubProxy::Info PubProxy::read(RecvPacket& packet) {
    Info info;
    info.totalCount = packet.readInt();
    info.useCount = packet.readInt();
    info.freeCount = packet.readInt();
    info.chargeCount = packet.readInt();
    info.currentChargeCount = packet.readInt();
    info.isOpenPushMore = packet.readBoolean();
    info.awardMin = packet.readInt();
    info.awardMax = packet.readInt();
    return info;
}

// Leaves needShowAlert and isFirst alone: they are client state that the body does not carry.
void PubProxy::apply(const Info& info) {
    totalCount = info.totalCount;
    useCount = info.useCount;
    freeCount = info.freeCount;
    chargeCount = info.chargeCount;
    currentChargeCount = info.currentChargeCount;
    isOpenPushMore = info.isOpenPushMore;
    awardMin = info.awardMin;
    awardMax = info.awardMax;
}

void PubProxy::getCost(int32_t count) { sendRequest<PacketConst::PUB_NEED_CASH>(count, NAME); }

void PubProxy::push(int32_t power, int32_t count) {
    sendRequest<PacketConst::PUB_PUSH_ONCE_CUP>(PubPushRequest{power, count}, NAME);
}

GAME_PROXY(PubProxy)
