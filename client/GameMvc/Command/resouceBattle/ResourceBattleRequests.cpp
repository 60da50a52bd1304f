#include "GameMvc/Command/resouceBattle/ResourceBattleRequests.h"

#include "GameMvc/ClassFactoryTable.h"

void S_ResourceBattleBeginPvPCmd::run(const std::string& playerId) {
    if (playerId.empty()) return;
    request([&](SendPacket& p) { p.writeStr(playerId); });
}

GAME_CLASS_FACTORIES(ResourceBattleRequests) {
    factories.command<S_ResourceBattleInitCmd>("S_ResourceBattleInitCmd");
    factories.command<S_ResourceBattleEnterCmd>("S_ResourceBattleEnterCmd");
    factories.command<S_ResourceBattleBeginPvPCmd>("S_ResourceBattleBeginPvPCmd");
    factories.command<S_ResourceBattleDropboxGetCmd>("S_ResourceBattleDropboxGetCmd");
}
