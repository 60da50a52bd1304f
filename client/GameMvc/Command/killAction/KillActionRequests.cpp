/*
 * Sends the kill action's requests through the base class's request, holding back a duel start
 * that names no player.
 */
#include "GameMvc/Command/killAction/KillActionRequests.h"

#include "GameMvc/ClassFactories.h"

void S_KillActionCopyJoinCmd::run(const KillActionJoin& join) { request(join); }

void S_KillActionCopyPvPStartCmd::run(const std::string& playerId) {
    if (playerId.empty()) return;
    request(playerId);
}

GAME_COMMAND(S_KillActionCopyJoinCmd)
GAME_COMMAND(S_KillActionCopyPvPStartCmd)
GAME_COMMAND(S_KillActionCopyFinalAwardGetCmd)
