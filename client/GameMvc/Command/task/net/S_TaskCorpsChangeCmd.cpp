/*
 * Forwards the kind and task id without touching the store.
 */
#include "GameMvc/Command/task/net/S_TaskCorpsChangeCmd.h"

#include "GameMvc/ClassFactories.h"

void S_TaskCorpsChangeCmd::run(const TaskKindBody& body) { request(body); }

GAME_COMMAND(S_TaskCorpsChangeCmd)
