/*
 * Registers the hand-in request, whose behaviour comes from its RequestCommand base.
 */
#include "GameMvc/Command/task/net/S_CompleteTaskCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CompleteTaskCmd)
