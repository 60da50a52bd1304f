/*
 * Only registers the command; sending is left to the RequestCommand base.
 */
#include "GameMvc/Command/FightCommand/Net/S_REBIRTH_HERE_Cmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_REBIRTH_HERE_Cmd)
