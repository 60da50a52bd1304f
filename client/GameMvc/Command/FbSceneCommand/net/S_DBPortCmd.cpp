#include "GameMvc/Command/FbSceneCommand/net/S_DBPortCmd.h"

#include "GameMvc/ClassFactories.h"

void roomdoor::write(SendPacket& p, const RoomDoor& door) {
    p.writeInt(door.roomId);
    p.writeByte(door.door);
}

void S_DBPortCmd::run(const RoomDoor& door) {
    request([&](SendPacket& p) { roomdoor::write(p, door); });
}

GAME_COMMAND(S_DBPortCmd)
