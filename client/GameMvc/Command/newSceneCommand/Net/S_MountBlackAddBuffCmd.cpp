/*
 * Registers the command; its sending comes from the RequestCommand base.
 */
#include "GameMvc/Command/newSceneCommand/Net/S_MountBlackAddBuffCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_MountBlackAddBuffCmd)
