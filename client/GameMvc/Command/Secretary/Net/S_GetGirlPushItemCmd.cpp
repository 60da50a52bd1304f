#include "GameMvc/Command/Secretary/Net/S_GetGirlPushItemCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GetGirlPushItemCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_GetGirlPushItemCmd)
