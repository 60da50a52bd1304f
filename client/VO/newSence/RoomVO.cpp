/*
 * Forwards the room type questions to the rule table, tests flag kinds by range and finds a room's
 * doors.
 */
#include "VO/newSence/RoomVO.h"

#include "VO/newSence/RoomRule.h"

bool RoomVO::teamType(int32_t type) { return RoomRule::of(type).team; }

bool RoomVO::corpsType(int32_t type) { return RoomRule::of(type).corps; }

bool RoomVO::capturableFlag(int32_t falgType) {
    return (falgType >= 1 && falgType <= 5) || (falgType >= 12 && falgType <= 21);
}

DoorVOPtr RoomVO::doorByIndex(int32_t index) const {
    // Compares the door's own number, not its position in the list; null entries are skipped.
    for (const auto& door : doors)
        if (door && door->index == index) return door;
    return nullptr;
}
