#include "GameMvc/Command/pub/S_PubOpenPanelCmd.h"

#include "GameMvc/ClassFactories.h"

void S_PubOpenPanelCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_PubOpenPanelCmd)
