#include "GameMvc/Command/FbSceneCommand/net/S_DBExitCmd.h"

#include "GameMvc/ClassFactories.h"

void S_DBExitCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_DBExitCmd)
