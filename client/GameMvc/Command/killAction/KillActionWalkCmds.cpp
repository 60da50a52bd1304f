/*
 * Registers this mode's walk request and reply, whose behaviour comes wholly from their base
 * classes.
 */
#include "GameMvc/Command/killAction/KillActionWalkCmds.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_WalkKillActionCmd)
GAME_COMMAND(R_WalkKillActionCmd)
