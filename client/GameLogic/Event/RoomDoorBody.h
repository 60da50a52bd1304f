#pragma once
// "DB_PORT_S" and "COPY_TRANSMIT_S": the door the own role passes, by the
// room it stands in (its id) and the door's slot number (1 to 4).
#include <cstdint>

class SendPacket;

struct RoomDoor {
    int32_t roomId = 0;
    int32_t door = 0;  // written as one byte
};

// "CORPSGATHER_GATHER_S": a gathering point of the corps gathering begins
// (start true, with the point's index) or is broken off (start false alone).
struct CorpsGatherRequest {
    bool start = false;
    int32_t index = 0;
};
// Its op: boolean start, int index when starting (RequestBodies.cpp).
void write(SendPacket& p, const CorpsGatherRequest& body);
