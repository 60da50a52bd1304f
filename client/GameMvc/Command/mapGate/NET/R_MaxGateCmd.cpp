/*
 * Records the player's furthest gate and redraws only what the step forward affects. The old area
 * and page are compared with the new ones to choose between the notes alone, the reward and
 * next-page buttons, and the world map.
 */
#include "GameMvc/Command/mapGate/NET/R_MaxGateCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/mapGate/WorldMapMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"

namespace {

// The built gate map redraws its shown page: optionally its reward button,
// then the notes and the system icons.
void redrawShownPage(MapGateProxy& gates, bool reward) {
    // The board redraws the page it is showing, which need not be the page named in the reply.
    auto board = rt::findShown<MapGateMediator>();
    if (!board) return;
    if (reward) board->updataMapReward(board->currentArea, board->currentPage);
    board->createNote(gates.getMap(board->currentArea, board->currentPage));
    board->createSystemIcon(gates.getMapSystem(board->currentArea, board->currentPage));
}

}  // namespace

void R_MaxGateCmd::read(RecvPacket& p) {
    const int32_t area = p.readByte();
    const int32_t page = p.readByte();
    const int32_t gateId = p.readInt();
    auto gates = rt::find<MapGateProxy>();
    if (!gates) {
        rt::trace("R_MaxGateCmd: no MapGateProxy; the furthest gate", gateId, "is dropped");
        return;
    }
    // A maxArea of 0 means no progress was recorded yet. This and the old values must be taken
    // before setMaxGate stores the new ones.
    const bool first = gates->maxArea == 0;
    const int32_t oldArea = gates->maxArea, oldPage = gates->maxPage;
    gates->setMaxGate(area, page, gateId);
    if (first) return;
    // From area 2, page 3: a reply of (2, 3) redraws notes and icons, (2, 4) adds the reward and
    // next-page buttons, (3, 1) updates the world map too, and (2, 2) redraws nothing.
    if (area == oldArea && page == oldPage) {
        redrawShownPage(*gates, false);
    } else if (area == oldArea && page > oldPage) {
        redrawShownPage(*gates, true);
        if (auto board = rt::findShown<MapGateMediator>()) board->nextBtnVisible();
    } else if (area > oldArea) {
        if (auto world = rt::find<WorldMapMediator>(); world && world->map()) world->updateMap(area);
        redrawShownPage(*gates, true);
    }
}

GAME_COMMAND(R_MaxGateCmd)
