#include "GameMvc/Command/LoginCommand/Net/S_RandomNameCmd.h"

#include "GameMvc/ClassFactories.h"

void S_RandomNameCmd::run(const int32_t& kind) {
    request([&](SendPacket& p) { p.writeByte(kind); });
}

GAME_COMMAND(S_RandomNameCmd)
