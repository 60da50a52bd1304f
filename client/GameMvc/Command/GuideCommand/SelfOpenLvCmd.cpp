/*
 * Opens one feature locally during the tutorial, then either hands its rows to the unlock
 * presentation or refreshes the HUD itself. The step's callback is run here or passed on, so the
 * tutorial can continue on both paths.
 */
#include "GameMvc/Command/GuideCommand/SelfOpenLvCmd.h"

#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/OpenSystemBoardMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Trace.h"
#include "tool/ByteValueTool.h"

void SelfOpenLvCmd::run(const SelfOpenLvBody& body) {
    auto guide = rt::find<TaskGuideProxy>();
    if (!guide) {
        rt::trace("SelfOpenLvCmd: no TaskGuideProxy; open index", body.openIndex, "is not set");
        // The callback runs even though nothing was opened, or the tutorial step would wait.
        if (body.fun) body.fun();
        return;
    }
    guide->openStr = ByteValueTool::setOpenState(guide->openStr, static_cast<uint32_t>(body.openIndex));

    // Pointers into the shared table, not copies, so the presentation works on the rows
    // themselves.
    std::vector<OpenLvRow*> introduces;
    for (OpenLvRow& row : GameConst::OPEN_LV_ARR)
        if (row.openIndex && int64_t(*row.openIndex) == body.openIndex && row.introduceID.value_or(0) > 0)
            introduces.push_back(&row);
    auto board = rt::find<OpenSystemBoardMediator>();
    if (!introduces.empty() && !board) {
        // The presentation would call back; without it the step goes on now.
        rt::trace("SelfOpenLvCmd: no unlock presentation registered; open index", body.openIndex, "opens without it");
        introduces.clear();
    }
    if (introduces.empty()) {
        send(EventConst::SET_OPEN_LV, false);
        if (body.fun) body.fun();
        return;
    }
    // Rows and callback are in place before SHOW_UI is sent, so the screen finds them when it
    // opens.
    board->introduces = std::move(introduces);
    board->backFun = body.fun;
    send(EventConst::SHOW_UI, OpenSystemBoardMediator::showing());
}

GAME_COMMAND(SelfOpenLvCmd)
