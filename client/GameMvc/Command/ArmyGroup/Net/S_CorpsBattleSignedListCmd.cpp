/*
 * Registers the signed-list request, whose behaviour comes entirely from its RequestCommand base.
 */
#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattleSignedListCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CorpsBattleSignedListCmd)
