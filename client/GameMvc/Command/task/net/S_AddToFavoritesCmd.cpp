#include "GameMvc/Command/task/net/S_AddToFavoritesCmd.h"

#include "GameMvc/ClassFactories.h"

void S_AddToFavoritesCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_AddToFavoritesCmd)
