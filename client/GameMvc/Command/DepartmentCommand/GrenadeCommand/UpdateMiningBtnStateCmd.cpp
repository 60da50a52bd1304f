/*
 * Shows the hall's mining button only when the city is active and the mining tab's row is open.
 * Visibility is set before the layout, so the grid is arranged with the button's new state.
 */
#include "GameMvc/Command/DepartmentCommand/GrenadeCommand/UpdateMiningBtnStateCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

void UpdateMiningBtnStateCmd::run(const bool& skipLayout) {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->miningBtn) return;
    hall->miningBtn->setVisible(scenes::activeCity() &&
                                TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB4));
    if (!skipLayout) hall->layout();
}

GAME_COMMAND(UpdateMiningBtnStateCmd)
