#include "GameMvc/Mediator/department/GrenadeMineMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(GrenadeMineMediator)
