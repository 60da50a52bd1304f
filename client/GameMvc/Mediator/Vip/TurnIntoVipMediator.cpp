#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"

#include "GameLogic/ClassReset.h"

GAME_CLASS_RESET(TurnIntoVipMediator, Program) { TurnIntoVipMediator::hasAutoOpen = false; }
