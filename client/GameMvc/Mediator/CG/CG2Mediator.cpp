/*
 * Sends two shell notes and keeps no state: the mask is asked for first, so it comes before the
 * board.
 */
#include "GameMvc/Mediator/CG/CG2Mediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameMvc/ClassFactories.h"

void CG2Mediator::startScreenMove() {
    send(EventConst::SHOW_MASK);
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHTENDBOARDONFIELD_CONST));
}

GAME_MEDIATOR(CG2Mediator)
