/*
 * Registers the war's requests; an empty player id returns before request(), so no fight is asked
 * for.
 */
#include "GameMvc/Command/resouceBattle/ResourceBattleRequests.h"

#include "GameMvc/ClassFactories.h"

void S_ResourceBattleBeginPvPCmd::run(const std::string& playerId) {
    if (playerId.empty()) return;
    request(playerId);
}

GAME_COMMAND(S_ResourceBattleInitCmd)
GAME_COMMAND(S_ResourceBattleEnterCmd)
GAME_COMMAND(S_ResourceBattleBeginPvPCmd)
GAME_COMMAND(S_ResourceBattleDropboxGetCmd)
