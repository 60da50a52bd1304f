/*
 * Only registers the mediator; its code stands in the header.
 */
#include "GameMvc/Mediator/fight/BossGateResultBoardMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(BossGateResultBoardMediator)
