#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"

#include "GameMvc/ClassFactories.h"

GAME_MEDIATOR(HometownTrainMediator)
