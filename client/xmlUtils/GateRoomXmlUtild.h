#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VO/newSence/RoomVO.h"

// The dungeon room table "config/gateroomcfg.txt". Door positions are scaled
// to scene pixels (x 0.74, cut toward zero; y at most 375), the flag point
// keeps its fraction, the mini-map point is not scaled.
class GateRoomXmlUtild {
public:
    // A new room of that id, or null with the miss notice "…的房间".
    static RoomVOPtr getRoomDataById(int32_t id);
    // The room's name; "" without a notice.
    static std::string getRoomNameById(int32_t id);
    // The rooms of one dungeon gate, in file order.
    static std::vector<RoomVOPtr> getRoomsByGateId(int32_t gateId);
};
