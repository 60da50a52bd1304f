#include "GameMvc/Command/Secretary/Net/S_GrowuprewardCanDrawCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GrowuprewardCanDrawCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_GrowuprewardCanDrawCmd)
