/*
 * Keeps the records of the current room and answers questions about them by walking plain lists
 * from the front. The role methods share the key index2: addRole keeps it unique, and
 * getRoleByIndex, which rRoleMove relies on, hands out the stored record itself. The room queries
 * read only allRooms and never `room`. Null entries are skipped in every walk.
 */
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"

void FbSceneProxy::addRole(GeneralVOPtr role) {
    if (!role) return;
    for (auto& entry : roomRoles)
        if (entry && coreOf(*entry).index2 == coreOf(*role).index2) {
            // A pointer obtained earlier from getRoleByIndex keeps the replaced record alive, but
            // rRoleMove no longer reaches that record.
            entry = std::move(role);
            return;
        }
    roomRoles.push_back(std::move(role));
}

void FbSceneProxy::removeRole(const std::string& index2) {
    const auto it = std::find_if(roomRoles.begin(), roomRoles.end(),
                                 [&](const GeneralVOPtr& r) { return r && coreOf(*r).index2 == index2; });
    if (it != roomRoles.end()) roomRoles.erase(it);
}

GeneralVOPtr FbSceneProxy::getRoleByIndex(const std::string& index2) const {
    for (const auto& r : roomRoles)
        if (r && coreOf(*r).index2 == index2) return r;
    return nullptr;
}

void FbSceneProxy::rRoleMove(const std::string& index2, int32_t x, int32_t y) {
    // The pointer shares the record held in roomRoles, so writing through it moves the listed
    // player.
    if (auto r = getRoleByIndex(index2)) {
        placeOf(*r).x = x;
        placeOf(*r).y = y;
    }
}

// The result points into monsters, so it must not be kept across a change to that list.
const FbSceneProxy::MonsterGroup* FbSceneProxy::getMonsterByGroupIndex(int32_t groupIndex) const {
    for (const auto& group : monsters)
        if (!group.empty() && group.front() && placeOf(*group.front()).groupIndex == groupIndex) return &group;
    return nullptr;
}

RoomVOPtr FbSceneProxy::getRoomByRoomId(int32_t roomId) const {
    for (const auto& r : allRooms)
        if (r && r->id == roomId) return r;
    return nullptr;
}

int32_t FbSceneProxy::getRoomFlagNumByState(int32_t state) const {
    return int32_t(std::count_if(allRooms.begin(), allRooms.end(), [&](const RoomVOPtr& r) {
        return r && RoomVO::capturableFlag(r->falgType) && r->flagState == state;
    }));
}

bool FbSceneProxy::hotSpringIsOpen() const {
    return std::any_of(allRooms.begin(), allRooms.end(), [](const RoomVOPtr& r) { return r && r->flagState == 4; });
}

bool FbSceneProxy::isOccupyJuck(int32_t teamId) const {
    return std::any_of(allRooms.begin(), allRooms.end(),
                       [&](const RoomVOPtr& r) { return r && r->falgType == 10 && r->flagOccupantID == teamId; });
}

GAME_PROXY(FbSceneProxy)
