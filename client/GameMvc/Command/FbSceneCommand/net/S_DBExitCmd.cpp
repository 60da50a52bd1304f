/*
 * Hands the body-less exit request to GAME_COMMAND; nothing else happens here.
 */
#include "GameMvc/Command/FbSceneCommand/net/S_DBExitCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_DBExitCmd)
