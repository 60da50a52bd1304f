#include "GameMvc/Command/killAction/S_KillActionCopyListCmd.h"

#include "GameMvc/ClassFactories.h"

void S_KillActionCopyListCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_KillActionCopyListCmd)
