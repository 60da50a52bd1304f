#include "GameMvc/Command/pub/S_PubOpenPanelCmd.h"

#include "GameMvc/ClassFactories.h"

void S_PubOpenPanelCmd::run() {
    request(PacketConst::PUB_OPEN_PANEL, [](SendPacket&) {});
}

GAME_COMMAND(S_PubOpenPanelCmd)
