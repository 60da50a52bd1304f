#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattleSignedListCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsBattleSignedListCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_CorpsBattleSignedListCmd)
