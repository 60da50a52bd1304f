/*
 * Holds just the registration; the empty reply handler sits in the header.
 */
#include "GameMvc/Command/LoginCommand/Net/R_EnterGameSuccessCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(R_EnterGameSuccessCmd)
