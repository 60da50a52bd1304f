#pragma once
// "COPY_TRANSMIT_S" (op 28930): the own role passes a door of a team room
// of types 1, 2, 9, 10 and 13; int room id, byte door slot, as "DB_PORT_S".
#include "GameLogic/Event/RoomDoorBody.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CopyTransmitCmd : public RequestCommand<PacketConst::COPY_TRANSMIT_S> {
protected:
    void run(const RoomDoor& door) override;
};
