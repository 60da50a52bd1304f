/*
 * Holds just the GAME_COMMAND line for S_CardInfoCmd, with no logic.
 */
#include "GameMvc/Command/GeneralCommand/Net/S_CardInfoCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CardInfoCmd)
