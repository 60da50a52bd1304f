/*
 * Registers the command; its behaviour comes entirely from the request base.
 */
#include "GameMvc/Command/GeneralCommand/Net/S_ChangeNameNeedInfoCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_ChangeNameNeedInfoCmd)
