/*
 * Forwards the operation and corps name unchanged to request.
 */
#include "GameMvc/Command/ArmyGroup/Net/S_CorpsListOperationCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsListOperationCmd::run(const CorpsListOperation& body) { request(body); }

GAME_COMMAND(S_CorpsListOperationCmd)
