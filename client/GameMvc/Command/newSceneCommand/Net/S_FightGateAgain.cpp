#include "GameMvc/Command/newSceneCommand/Net/S_FightGateAgain.h"

#include "GameMvc/ClassFactories.h"

void S_FightGateAgain::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_FightGateAgain)
