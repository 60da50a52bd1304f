#include "GameMvc/Command/FbSceneCommand/net/armyJunk/S_CorpsgatherJoinCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsgatherJoinCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_CorpsgatherJoinCmd)
