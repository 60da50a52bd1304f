/*
 * Registers the list request, which needs no code beyond its base class.
 */
#include "GameMvc/Command/killAction/S_KillActionCopyListCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_KillActionCopyListCmd)
