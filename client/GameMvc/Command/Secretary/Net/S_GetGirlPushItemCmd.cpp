/*
 * Registers the item claim, whose empty body the base class writes.
 */
#include "GameMvc/Command/Secretary/Net/S_GetGirlPushItemCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_GetGirlPushItemCmd)
