/*
 * Stores the server's feature-open string and then refreshes either the HUD or the map board,
 * depending on the auto-fight row.
 */
#include "GameMvc/Command/GuideCommand/Net/R_OpenLvCmd.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Trace.h"

void R_OpenLvCmd::read(RecvPacket& packet) {
    std::string openStr = packet.readStr();
    auto guide = rt::find<TaskGuideProxy>();
    if (!guide) {
        rt::trace("R_OpenLvCmd: no TaskGuideProxy; the feature-open string is dropped");
        return;
    }
    // Stored before the row is tested, so that the test and whatever reads the string afterwards
    // see the new one.
    guide->openStr = std::move(openStr);
    if (!guide->hasOpenRow(GameConst::OPEN_AUTOFIGHT)) {
        send(EventConst::SET_OPEN_LV, false);
        return;
    }
    auto board = rt::find<MapGateMediator>();
    auto gates = rt::find<MapGateProxy>();
    // The board's area and page are used only once its component exists.
    if (!board || !gates || !board->hasComponent()) return;
    board->createNote(gates->getMap(board->currentArea, board->currentPage));
    board->createSystemIcon(gates->getMapSystem(board->currentArea, board->currentPage));
}

GAME_COMMAND(R_OpenLvCmd)
