/*
 * Registers the bodiless request command, whose whole behaviour comes from its base.
 */
#include "GameMvc/Command/Battle/Net/S_BuyBattleFieldExemptCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_BuyBattleFieldExemptCmd)
