/*
 * Registers the request, whose packet comes from its header's base.
 */
#include "GameMvc/Command/jackal/S_JackalInitCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_JackalInitCmd)
