#pragma once
// One room of a room list (team dungeon rooms, battlefield rooms).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class InstanceTeamVO {
public:
    static constexpr uint32_t STATE_WAITING = 1;  // can be joined
    static constexpr uint32_t STATE_CLOSED = 2;   // cannot be joined
    static constexpr uint32_t STATE_NONE = 3;     // no room

    // The room size the last packet that gives one carried; every entry
    // copies it when it is read.
    static inline uint32_t MAX_NUM = 0;

    uint32_t id = 0;  // sent back to join the room
    std::string name;
    uint32_t lv = 0;
    uint32_t currentPlayerNum = 0;
    uint32_t maxPlayerNum = 0;
    uint32_t type = 0;  // 2 for a team dungeon room, 0 for a battlefield room
    uint32_t state = STATE_NONE;
};

using InstanceTeamVOPtr = std::shared_ptr<InstanceTeamVO>;

// A list holds one room per id: the room takes the place of the list's room
// of its id; false when the list holds none.
inline bool replaceRoomById(std::vector<InstanceTeamVOPtr>& rooms, const InstanceTeamVOPtr& room) {
    for (auto& held : rooms)
        if (held && room && held->id == room->id) {
            held = room;
            return true;
        }
    return false;
}
