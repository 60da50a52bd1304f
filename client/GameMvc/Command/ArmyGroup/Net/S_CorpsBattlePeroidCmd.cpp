#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattlePeroidCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsBattlePeroidCmd::run() {
    request(PacketConst::CORPS_BATTLE_PEROID, [](SendPacket&) {});
}

GAME_COMMAND(S_CorpsBattlePeroidCmd)
