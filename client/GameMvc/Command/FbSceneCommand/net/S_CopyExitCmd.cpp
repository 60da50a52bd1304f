#include "GameMvc/Command/FbSceneCommand/net/S_CopyExitCmd.h"

#include "GameMvc/ClassFactories.h"

void S_CopyExitCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_CopyExitCmd)
