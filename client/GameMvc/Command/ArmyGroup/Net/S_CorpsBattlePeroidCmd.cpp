#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattlePeroidCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsBattlePeroidCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_CorpsBattlePeroidCmd)
