/*
 * Registers the two walk commands, whose whole behaviour comes from their base classes.
 */
#include "GameMvc/Command/resouceBattle/ResourceBattleWalkCmds.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_ResourceBattleWalkCmd)
GAME_COMMAND(R_ResourceBattleWalkCmd)
