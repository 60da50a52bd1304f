#include "GameMvc/Command/jackal/S_JackalInitCmd.h"

#include "GameMvc/ClassFactories.h"

void S_JackalInitCmd::run() {
    request(PacketConst::FORTRESS_OPENL_PANEL, [](SendPacket&) {});
}

GAME_COMMAND(S_JackalInitCmd)
