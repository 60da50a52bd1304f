/*
 * Hands both walk commands to GAME_COMMAND; their behaviour comes from the base classes.
 */
#include "GameMvc/Command/FbSceneCommand/net/armyJunk/WalkCorpsBattleCmds.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_WalkCorpsBattleCmd)
GAME_COMMAND(R_WalkCorpsBattleCmd)
