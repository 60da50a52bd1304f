#include "GameMvc/Command/TimerCommand/S_CDClearCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CDClearCmd::run(const int32_t& type) {
    request([&](SendPacket& p) { p.writeInt(type); });
}

GAME_COMMAND(S_CDClearCmd)
