/*
 * Registers the quality-up board's mediator; its class is defined in the header.
 */
#include "GameMvc/Mediator/General/GeneralQaulityUpBoardMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(GeneralQaulityUpBoardMediator)
