#include "GameMvc/Mediator/department/GenTransformMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(GenTransformMediator)
