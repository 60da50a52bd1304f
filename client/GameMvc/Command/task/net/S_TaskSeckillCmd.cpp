/*
 * Registers the finish-now request, sent by its RequestCommand base.
 */
#include "GameMvc/Command/task/net/S_TaskSeckillCmd.h"

#include "GameMvc/ClassFactories.h"

GAME_COMMAND(S_TaskSeckillCmd)
