/*
 * Registers four own-corps requests; the apply request alone overrides run, to pass its typed body
 * to request.
 */
#include "GameMvc/Command/ArmyGroup/Net/CorpsRequests.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"

void S_CorpsApplyToAddCmd::run(const CorpsApplyToAdd& body) { request(body); }

GAME_COMMAND(S_CreateCorrsCmd)
GAME_COMMAND(S_CorpsInvitedCmd)
GAME_COMMAND(S_JoinCorpsActivityCmd)
GAME_COMMAND(S_CorpsApplyToAddCmd)
