/*
 * Sends the four auto-fight requests; none of them touches isRun or autoFightNum, which the users
 * of this proxy must keep themselves.
 */
#include "GameMvc/Proxy/fight/AutoFightProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void AutoFightProxy::setIsDelay(bool value) {
    (void)value;
    // Nothing is stored, so isDelay() still gives false after setIsDelay(true).
    sendRequest<PacketConst::DELAY_AUTOFIGHT>(NAME);
}

void AutoFightProxy::startAutoFight(int32_t count, int32_t gateId, int32_t type) {
    sendRequest<PacketConst::START_AUTOFIGHT>(AutoFightStart{count, gateId, type}, NAME);
}

void AutoFightProxy::pauseAutoFight() { sendRequest<PacketConst::PAUST_AUTOFIGHT>(NAME); }

void AutoFightProxy::quickAutoFight() { sendRequest<PacketConst::QUICK_AUTOFIGHT>(NAME); }

GAME_PROXY(AutoFightProxy)
