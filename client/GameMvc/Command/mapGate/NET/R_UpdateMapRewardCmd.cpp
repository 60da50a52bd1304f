/*
 * Records one claimed page reward and updates the gate map. Proxy and board are looked up
 * independently, so either is served when the other is absent.
 */
#include "GameMvc/Command/mapGate/NET/R_UpdateMapRewardCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/mvc/FindShown.h"

void R_UpdateMapRewardCmd::read(RecvPacket& p) {
    const int32_t area = p.readInt();
    const int32_t page = p.readInt();
    if (auto gates = rt::find<MapGateProxy>()) gates->addReward(area, page);
    // Passes on the page of the reply, not the page being shown.
    if (auto board = rt::findShown<MapGateMediator>()) board->updataMapReward(area, page);
}

GAME_COMMAND(R_UpdateMapRewardCmd)
