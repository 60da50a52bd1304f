#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/newSence/DoorVO.h"
#include "rt/display/Geometry.h"

// A dungeon room ("config/gateroomcfg.txt"); the room packets fill its
// monsters and state.
class RoomVO {
public:
    // Room types told apart by the screens.
    static constexpr int32_t PVE_CROSS = 1;
    static constexpr int32_t PVP_RESOURCE_FIGHT = 2;
    static constexpr int32_t ARMT_MAZE = 6;
    static constexpr int32_t MESS_FIGHT = 9;
    static constexpr int32_t LIFE_ISLAND = 11;

    int32_t id = 0;
    std::string name;
    rt::Point mPoint;      // place on the dungeon mini-map, whole numbers; negative: not shown
    int32_t imgId = 0;     // background picture, loaded as a field background
    int32_t gateId = 0;    // the dungeon gate the room belongs to
    int32_t rType = 0;     // the room's kind within its dungeon
    int32_t roomType = 0;  // the kind of room (the types above among others), from the room packets
    std::string musicUrl;
    int32_t falgType = 0;    // flag type; 0 none
    int32_t sourceFlag = 0;  // frame of the resource flag on the mini-map; 0 none
    std::string flagDesc;    // converted
    std::string flagTip;     // converted
    rt::Point flagPoint;     // scene pixels, fraction kept
    std::vector<int32_t> monsterIds;
    std::vector<int32_t> npcIds;
    std::vector<DoorVOPtr> doors;
    bool isIn = false;
};

using RoomVOPtr = std::shared_ptr<RoomVO>;
