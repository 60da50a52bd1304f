/*
 * Registers the command; the sending itself is inherited from RequestCommand.
 */
#include "GameMvc/Command/task/net/S_AddToFavoritesCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_AddToFavoritesCmd)
