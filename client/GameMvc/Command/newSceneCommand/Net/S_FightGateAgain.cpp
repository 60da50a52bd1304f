/*
 * Registers the command; what it does comes from its RequestCommand base.
 */
#include "GameMvc/Command/newSceneCommand/Net/S_FightGateAgain.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_FightGateAgain)
