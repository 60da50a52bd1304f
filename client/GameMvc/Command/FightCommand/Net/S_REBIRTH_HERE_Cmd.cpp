#include "GameMvc/Command/FightCommand/Net/S_REBIRTH_HERE_Cmd.h"

#include "GameMvc/ClassFactories.h"

void S_REBIRTH_HERE_Cmd::run(const bool& buy) {
    request([&](SendPacket& p) { p.writeBoolean(buy); });
}

GAME_COMMAND(S_REBIRTH_HERE_Cmd)
