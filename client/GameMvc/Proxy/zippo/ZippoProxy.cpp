/*
 * Sends the player's two zippo requests without touching the held levels, and looks up the table
 * row after a given level.
 */
#include "GameMvc/Proxy/zippo/ZippoProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "xmlUtils/ZippoUtild.h"

ZippoVOPtr ZippoProxy::nextOf(int32_t id) {
    // Ids start at 1: with 10 rows, id 9 gives row 10, while 0 and 10 give null.
    if (id < 1 || size_t(id) >= ZippoUtild::getAllZippoLength()) return nullptr;
    return ZippoUtild::getZippoByID(id + 1);
}

void ZippoProxy::upGrade(bool buyWithGold) { sendRequest<PacketConst::ZIPPO_UPGREADE>(buyWithGold, NAME); }

void ZippoProxy::fire(bool success, uint32_t sourceId) {
    sendRequest<PacketConst::ZIPPO_FIRE>(ZippoFireRequest{sourceId, success}, NAME);
}

GAME_PROXY(ZippoProxy)
