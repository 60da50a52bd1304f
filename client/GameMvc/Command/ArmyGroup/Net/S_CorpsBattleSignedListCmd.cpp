#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattleSignedListCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CorpsBattleSignedListCmd::run() {
    request(PacketConst::CORPS_BATTLE_SIGNED_LIST, [](SendPacket&) {});
}

GAME_COMMAND(S_CorpsBattleSignedListCmd)
