/*
 * Registers the cool-down clear request, whose sending is inherited from RequestCommand.
 */
#include "GameMvc/Command/TimerCommand/S_CDClearCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CDClearCmd)
