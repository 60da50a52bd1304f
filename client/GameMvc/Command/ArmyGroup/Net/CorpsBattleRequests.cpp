/*
 * Registers the two lobby requests, which add nothing to RequestCommand.
 */
#include "GameMvc/Command/ArmyGroup/Net/CorpsBattleRequests.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CorpsBattleVsMapCmd)
GAME_COMMAND(S_CorpsBattleSignUpCmd)
