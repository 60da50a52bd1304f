#include "GameMvc/Command/jackal/S_JackalInitCmd.h"

#include "GameMvc/ClassFactories.h"

void S_JackalInitCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_JackalInitCmd)
