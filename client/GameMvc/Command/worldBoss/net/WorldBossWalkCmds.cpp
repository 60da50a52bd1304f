/*
 * Registers this mode's walk request and walk relay, whose behaviour comes from the shared room
 * walk classes.
 */
#include "GameMvc/Command/worldBoss/net/WorldBossWalkCmds.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_WalkWorldBossCmd)
GAME_COMMAND(R_WalkWorldBossCmd)
