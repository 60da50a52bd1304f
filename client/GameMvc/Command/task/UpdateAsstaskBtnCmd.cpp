/*
 * Sets one hall button's visibility from the current scene and the feature's open state, and does
 * nothing until that button exists.
 */
#include "GameMvc/Command/task/UpdateAsstaskBtnCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

void UpdateAsstaskBtnCmd::run() {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->asstaskBtn) return;
    hall->asstaskBtn->setVisible(scenes::activeCity() && TaskGuideProxy::rowOpen(GameConst::ASS_TASK));
    // Runs after the visibility is set, so the layout works from the new state.
    hall->layout();
}

GAME_COMMAND(UpdateAsstaskBtnCmd)
