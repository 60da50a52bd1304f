#include "GameMvc/Command/FbSceneCommand/net/armyJunk/S_CorpsgatherJoinCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsgatherJoinCmd::run() {
    request(PacketConst::CORPSGATHER_JOIN, [](SendPacket&) {});
}

GAME_COMMAND(S_CorpsgatherJoinCmd)
