/*
 * Sets the visibility of the hall's copy button from the current scene and the open row, then has
 * the hall lay itself out.
 */
#include "GameMvc/Command/mapGate/UpdateCopyBtnCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/SceneGuideHooks.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

void UpdateCopyBtnCmd::run() {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->copyBtn) return;
    // Looked up by name through the SceneGuideHooks interface; when nothing is found the button is
    // hidden.
    auto city = rt::find<SceneGuideHooks>("CityMediator");
    hall->copyBtn->setVisible(city && city->inScene() && TaskGuideProxy::rowOpen(COPY_ROW));
    hall->layout();
}

GAME_COMMAND(UpdateCopyBtnCmd)
