/*
 * Adds no handling of its own to RequestCommand.
 */
#include "GameMvc/Command/LoginCommand/Net/S_RandomNameCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_RandomNameCmd)
