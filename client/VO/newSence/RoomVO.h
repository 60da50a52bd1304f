#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/newSence/DoorVO.h"
#include "rt/display/Geometry.h"

// A dungeon room: what "config/gateroomcfg.txt" says of it (picture, music,
// doors, flag, NPCs, mini-map cell) joined with what the server says on
// entry (room type, start point, open doors) and later (cleared, flag
// holder). The gate room reader makes a new record on every call, so the
// room the player is in (FbSceneProxy::room) and the gate list record of
// the same id are two objects.
class RoomVO {
public:
    // Room types: the number that selects the rules of a room, one
    // constant per row of the room type table (RoomRules.tsv; RoomRule
    // holds what each type decides). There are no types 3 and 19.
#include "VO/newSence/RoomRules/Types.inc"

    // A team room is shared with other players (their figures appear and
    // walk, fights start by contact requests); the table's team column.
    static bool teamType(int32_t type);
    // A corps room: a team room that walks, fights and leaves with the
    // requests of the "COPY_" family; the table's corps column.
    static bool corpsType(int32_t type);
    // Flag kinds counted per holder: 1 to 5 and 12 to 21.
    static bool capturableFlag(int32_t falgType);

    // ---- from the table
    int32_t id = 0;
    std::string name;
    rt::Point mPoint;        // place on the dungeon mini-map, whole numbers; negative: no cell
    int32_t imgId = 0;       // background picture "fieldbg" + imgId
    int32_t gateId = 0;      // the dungeon gate the room belongs to
    int32_t rType = 0;       // 0 ordinary; 1 and 2 the waiting rooms of two-side modes; 4 a free-for-all room
    std::string musicUrl;    // background music
    int32_t falgType = 0;    // flag kind; 0 none
    rt::Point flagPoint;     // scene pixels (x 0.74, fraction kept); only with a flag
    std::string flagDesc;    // markup; only with a flag
    std::string flagTip;     // markup; only with a flag
    int32_t sourceFlag = 0;  // kind of the room's resource point; 0 none
    std::vector<int32_t> monsterIds;
    std::vector<int32_t> npcIds;
    std::vector<DoorVOPtr> doors;  // in door-number order, only numbers whose type is above 0

    // ---- from the server
    int32_t flagState = 0;  // 0 free; 1 or 2 held by that side; 3 occupied by a team; 4 hot spring open
    int32_t flagowner = 0;  // 0 nobody, 1 the own side, 2 the other side
    std::string flagOccupant;
    int32_t flagOccupantID = 0;
    int32_t roomType = 0;          // the types above, from the room entry
    bool isTeam = false;           // teamType(roomType), set on entry
    bool isCorps = false;          // corpsType(roomType), set on entry
    int32_t roleX = 0, roleY = 0;  // own start point in scene pixels
    bool isIn = false;             // the player is in this room (gate list, mini-map)
    bool isClear = false;          // no monster is left in the room

    // The door with that number, or null.
    DoorVOPtr doorByIndex(int32_t index) const;
};

using RoomVOPtr = std::shared_ptr<RoomVO>;
