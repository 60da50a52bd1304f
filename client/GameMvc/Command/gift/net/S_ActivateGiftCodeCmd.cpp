/*
 * Registers the request, whose sending comes from RequestCommand.
 */
#include "GameMvc/Command/gift/net/S_ActivateGiftCodeCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_ActivateGiftCodeCmd)
