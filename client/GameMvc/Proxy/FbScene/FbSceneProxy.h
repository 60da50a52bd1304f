#pragma once
// The room state: the room the player is in, the records of every room of
// the current dungeon (the gate list), the other players in the room and
// the room's monster groups.
//
// `room` is null outside every room; other features test it and its
// roomType to know whether the player is in a room of their mode, and take
// room-bound packets only when the packet's room id equals room->id. The
// room entry sets a fresh record; the city and field entries set null. The
// gate list record of the current room id is another object: flag, isIn
// and isClear written into the gate list never reach `room`, and the door
// states of `room` never reach the gate list.
//
// Keyed lookups compare for equality and take the first match in list
// order; a key that is not present gives null or changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/newSence/RoomVO.h"
#include "rt/mvc/Facade.h"

class FbSceneProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FbSceneProxy";
    // A monster group: one record per member, in the order of the group's
    // configuration; every member carries the group's keys (indexOrder,
    // groupID, groupIndex, isFight), read from the first.
    using MonsterGroup = std::vector<GeneralVOPtr>;

    explicit FbSceneProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    RoomVOPtr room;                       // the room the player is in, or null
    std::vector<RoomVOPtr> allRooms;      // the gate list
    std::vector<GeneralVOPtr> roomRoles;  // the other players in the room, keyed by index2
    std::vector<MonsterGroup> monsters;   // the room's monster groups, then the target teams

    // Adds a player to roomRoles. A player whose key is there already
    // replaces that entry in its place, so the list holds each key once.
    void addRole(GeneralVOPtr role);
    // Removes the first roomRoles entry with that key.
    void removeRole(const std::string& index2);
    GeneralVOPtr getRoleByIndex(const std::string& index2) const;
    // Moves the first entry with that key.
    void rRoleMove(const std::string& index2, int32_t x, int32_t y);
    // The first group whose first member has that groupIndex, or null.
    const MonsterGroup* getMonsterByGroupIndex(int32_t groupIndex) const;
    // The gate list record with that id, or null.
    RoomVOPtr getRoomByRoomId(int32_t roomId) const;
    // Gate list records with a capturable flag (kinds 1 to 5 and 12 to 21)
    // whose flagState equals state.
    int32_t getRoomFlagNumByState(int32_t state) const;
    // Some gate list record has flagState 4.
    bool hotSpringIsOpen() const;
    // Some gate list record has flag kind 10 occupied by that team.
    bool isOccupyJuck(int32_t teamId) const;
};
