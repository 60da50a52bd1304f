#include "GameMvc/Command/Battle/Net/S_BuyBattleFieldExemptCmd.h"

#include "GameMvc/ClassFactories.h"

void S_BuyBattleFieldExemptCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_BuyBattleFieldExemptCmd)
