#include "GameMvc/Command/DisplayCommand/ChangeCompParentContainerCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"

void ChangeCompParentContainerCmd::execute(const rt::Notification& note) {
    const auto* body = note.bodyAs<ChangeCompParentBody>();
    if (!body || !body->first) {
        rt::trace("CHANGE_COMP_PARENT_CONTAINER: the body is no [view, mode]");
        return;
    }
    if (body->second == OVER_BOARDER_CONTAINER) {
        if (auto layers = facade().mediator<MainMediator>(MainMediator::NAME)) layers->addOverBoard(body->first);
        return;
    }
    auto hud = facade().retrieveMediator("MainUIMediator");
    auto* box = hud ? dynamic_cast<rt::DisplayObjectContainer*>(hud->viewComponent().get()) : nullptr;
    if (!box) {
        rt::trace("CHANGE_COMP_PARENT_CONTAINER: the main HUD has no view yet");
        return;
    }
    box->addChild(body->first);
}

GAME_CLASS_FACTORIES(ChangeCompParentContainerCmd) {
    factories.command<ChangeCompParentContainerCmd>("ChangeCompParentContainerCmd");
}
