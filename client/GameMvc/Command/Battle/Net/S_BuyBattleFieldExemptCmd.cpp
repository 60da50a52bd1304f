#include "GameMvc/Command/Battle/Net/S_BuyBattleFieldExemptCmd.h"

#include "GameMvc/ClassFactories.h"

void S_BuyBattleFieldExemptCmd::run() {
    request(PacketConst::BUY_BATTLE_FIELD_EXEMPT, [](SendPacket&) {});
}

GAME_COMMAND(S_BuyBattleFieldExemptCmd)
