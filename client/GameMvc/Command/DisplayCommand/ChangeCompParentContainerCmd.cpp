/*
 * Moves a view either above the boards through MainMediator or into the main HUD's own container,
 * depending on the mode. A body without a view is refused before either path.
 */
#include "GameMvc/Command/DisplayCommand/ChangeCompParentContainerCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"

void ChangeCompParentContainerCmd::run(const ChangeCompParentBody& body) {
    if (!body.view) {
        rt::trace("CHANGE_COMP_PARENT_CONTAINER: the body has no view");
        return;
    }
    if (body.mode == OVER_BOARDER_CONTAINER) {
        if (auto layers = rt::find<MainMediator>()) layers->addOverBoard(body.view);
        return;
    }
    // The HUD is looked up by its registered name. The pointer stays null if the HUD is absent,
    // has no view, or its view is not a container, so one test covers all three.
    auto hud = rt::find<rt::Mediator>("MainUIMediator");
    auto* box = hud ? dynamic_cast<rt::DisplayObjectContainer*>(hud->viewComponent().get()) : nullptr;
    if (!box) {
        rt::trace("CHANGE_COMP_PARENT_CONTAINER: the main HUD has no view yet");
        return;
    }
    box->addChild(body.view);
}

GAME_COMMAND(ChangeCompParentContainerCmd)
