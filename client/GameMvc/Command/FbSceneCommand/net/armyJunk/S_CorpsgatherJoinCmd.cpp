/*
 * Hands the empty join request to GAME_COMMAND and adds no behaviour.
 */
#include "GameMvc/Command/FbSceneCommand/net/armyJunk/S_CorpsgatherJoinCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CorpsgatherJoinCmd)
