#include "GameMvc/Command/FbSceneCommand/net/S_CopyTransmitCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FbSceneCommand/net/S_DBPortCmd.h"

void S_CopyTransmitCmd::run(const RoomDoor& door) {
    request([&](SendPacket& p) { roomdoor::write(p, door); });
}

GAME_COMMAND(S_CopyTransmitCmd)
