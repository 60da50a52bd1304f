/*
 * Registers the room entry request, which RequestCommand sends without added checks here.
 */
#include "GameMvc/Command/task/net/S_GoToAssassinateSceneCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_GoToAssassinateSceneCmd)
