#include "VO/newSence/RoomVO.h"

bool RoomVO::teamType(int32_t type) {
    switch (type) {
    case PVE_CROSS:
    case PVP_RESOURCE_FIGHT:
    case ARMY_FIGHT:
    case MESS_FIGHT:
    case WORLD_BOSS:
    case KILL_ACTION:
    case JUNK:
    case RESOURCE_BATTLE_PVE:
    case RESOURCE_BATTLE_PVP:
    case JUNK_2: return true;
    default: return false;
    }
}

bool RoomVO::corpsType(int32_t type) { return type == PVE_CROSS || type == PVP_RESOURCE_FIGHT || type == MESS_FIGHT; }

bool RoomVO::capturableFlag(int32_t falgType) {
    return (falgType >= 1 && falgType <= 5) || (falgType >= 12 && falgType <= 21);
}

DoorVOPtr RoomVO::doorByIndex(int32_t index) const {
    for (const auto& door : doors)
        if (door && door->index == index) return door;
    return nullptr;
}
