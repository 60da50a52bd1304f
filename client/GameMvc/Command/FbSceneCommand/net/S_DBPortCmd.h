#pragma once
// "DB_PORT_S" (op 544): the own role passes a door of a solo room or of a
// team room of types 5, 12, 14, 15 and 16; int room id, byte door slot.
// The server answers with the next room's entry.
#include "GameLogic/Event/RoomDoorBody.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/RequestCommand.h"

class S_DBPortCmd : public RequestCommand<PacketConst::DB_PORT_S> {
protected:
    void run(const RoomDoor& door) override;
};
