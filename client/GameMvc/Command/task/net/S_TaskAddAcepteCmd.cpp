/*
 * Registers the accept request; R_TaskAddAcepteCmd updates the store on the reply.
 */
#include "GameMvc/Command/task/net/S_TaskAddAcepteCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_TaskAddAcepteCmd)
