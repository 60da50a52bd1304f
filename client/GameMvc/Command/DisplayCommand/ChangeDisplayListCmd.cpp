#include "GameMvc/Command/DisplayCommand/ChangeDisplayListCmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"

void ChangeDisplayListCmd::execute(const rt::Notification& note) {
    const auto* body = note.bodyAs<AddOrRemoveBody>();
    if (!body) {
        rt::trace("ADD_OR_REMOVE: the body is no display record");
        return;
    }
    auto layers = facade().mediator<MainMediator>(MainMediator::NAME);
    if (!layers) {
        rt::trace("ADD_OR_REMOVE: no layer manager registered");
        return;
    }
    const std::string& op = body->displayType;
    const std::string& kind = body->displayObjectType;
    if (op == GameConst::TYPE_ADD) {
        if (kind == GameConst::TYPE_MAIN_UI) layers->addMainUI(body->view);
        else if (kind == GameConst::TYPE_BOARD)
            layers->addBoard(body->view, body->isMask, body->rowType, body->autoRemove, body->xScale,
                             body->isCompleteHandle, body->x, body->y, body->isTween);
        else if (kind == GameConst::TYPE_SCENE) layers->addScene(body->view);
    } else if (op == GameConst::TYPE_REMOVE) {
        if (kind == GameConst::TYPE_BOARD) layers->removeBoard(body->view, body->isTween);
        else layers->removeScene(body->view);
    }
}

GAME_CLASS_FACTORIES(ChangeDisplayListCmd) { factories.command<ChangeDisplayListCmd>("ChangeDisplayListCmd"); }
