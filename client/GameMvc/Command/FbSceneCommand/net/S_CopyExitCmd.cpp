/*
 * Enters the exit request, whose whole class stands in the header.
 */
#include "GameMvc/Command/FbSceneCommand/net/S_CopyExitCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_CopyExitCmd)
