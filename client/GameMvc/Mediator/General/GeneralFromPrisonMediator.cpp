/*
 * Hands the mediator class to GAME_MEDIATOR and adds no behaviour.
 */
#include "GameMvc/Mediator/General/GeneralFromPrisonMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(GeneralFromPrisonMediator)
