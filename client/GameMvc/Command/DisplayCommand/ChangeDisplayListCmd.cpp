/*
 * Routes a view to the right MainMediator call from two strings, the operation and the kind of
 * display object. Without a MainMediator the request is traced and dropped.
 */
#include "GameMvc/Command/DisplayCommand/ChangeDisplayListCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"

void ChangeDisplayListCmd::run(const AddOrRemoveBody& body) {
    auto layers = rt::find<MainMediator>();
    if (!layers) {
        rt::trace("ADD_OR_REMOVE: no layer manager registered");
        return;
    }
    const std::string& op = body.displayType;
    const std::string& kind = body.displayObjectType;
    // An unknown kind adds nothing, and an operation that is neither add nor remove does nothing;
    // neither is traced.
    if (op == GameConst::TYPE_ADD) {
        if (kind == GameConst::TYPE_MAIN_UI) layers->addMainUI(body.view);
        else if (kind == GameConst::TYPE_BOARD)
            layers->addBoard(body.view, {.isMask = body.isMask, .placement = body.placement});
        else if (kind == GameConst::TYPE_SCENE) layers->addScene(body.view);
    } else if (op == GameConst::TYPE_REMOVE) {
        // Only boards have their own removal, which also takes the placement; every other kind
        // goes to removeScene.
        if (kind == GameConst::TYPE_BOARD) layers->removeBoard(body.view, body.placement);
        else layers->removeScene(body.view);
    }
}

GAME_COMMAND(ChangeDisplayListCmd)
