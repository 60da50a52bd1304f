/*
 * Registers the period request, whose behaviour comes entirely from its RequestCommand base.
 */
#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattlePeroidCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CorpsBattlePeroidCmd)
