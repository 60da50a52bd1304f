/*
 * Sends the two report requests; the replay request takes its gate from senceID, so a list reply
 * has to fill that field first.
 */
#include "GameMvc/Proxy/fight/FightReportProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void FightReportProxy::getFightReportList(int32_t gateId) {
    sendRequest<PacketConst::FIGHT_REPORTLIST>(gateId, "FightReportProxy");
}

void FightReportProxy::getFightReport(const std::string& name) {
    // Before any list reply senceID is still 0, and 0 is what goes out.
    sendRequest<PacketConst::FIGHT_REPORT>(FightReportRequest{int32_t(senceID), name}, NAME);
}

GAME_PROXY(FightReportProxy)
