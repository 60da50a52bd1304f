#include "GameMvc/Mediator/fight/AutoFightSceceManagerMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(AutoFightSceceManagerMediator)
