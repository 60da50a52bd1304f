/*
 * Makes the header-only maze mediator known to the game's class factories.
 */
#include "GameMvc/Mediator/ArmyGroup/UndergroundMazeMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(UndergroundMazeMediator)
