/*
 * Shows or hides the activity hall's zippo entry by scene and feature row, then lets the hall
 * arrange its buttons again unless the sender asked to keep the layout.
 */
#include "GameMvc/Command/ZippoCommand/UpdataZippoBabecueBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

void UpdataZippoBabecueBtnStateCmd::run(const bool& keepLayout) {
    auto hall = rt::find<TopMediator>();
    if (!hall) return;
    if (hall->barbecueBtn)
        hall->barbecueBtn->setVisible(scenes::activeCity() &&
                                      TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ZIPPOMEDIATOR_TAB3));
    // Runs after the visibility change, so the new grid can take it into account.
    if (!keepLayout) hall->layout();
}

GAME_COMMAND(UpdataZippoBabecueBtnStateCmd)
