/*
 * Registers the tavern panel request; the sending is left to RequestCommand.
 */
#include "GameMvc/Command/pub/S_PubOpenPanelCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_PubOpenPanelCmd)
