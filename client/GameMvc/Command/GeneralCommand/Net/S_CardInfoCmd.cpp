#include "GameMvc/Command/GeneralCommand/Net/S_CardInfoCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CardInfoCmd::run(const std::string& name) {
    request([&](SendPacket& p) { p.writeStr(name); });
}

GAME_COMMAND(S_CardInfoCmd)
