/*
 * Registers the ranking list request; the sending is left to RequestCommand.
 */
#include "GameMvc/Command/rank/net/S_ChartInfoCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_ChartInfoCmd)
