/*
 * Stores the taken flag first, so it holds off stage too, and touches the two board parts only
 * while on stage.
 */
#include "GameMvc/Mediator/bindingphone/BindingPhoneMediator.h"

#include "GameMvc/ClassFactories.h"
#include "view/comm/BoardKit.h"

void BindingPhoneMediator::gained() {
    hasGain = true;
    if (!isStage()) return;
    auto* board = viewContainer();
    boardkit::setShown(boardkit::child(board, "getAward_btn", NAME), false);
    boardkit::setShown(boardkit::child(board, "hasGain_mc", NAME), true);
}

GAME_MEDIATOR(BindingPhoneMediator)
