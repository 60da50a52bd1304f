/*
 * Keeps the other players of a city in two lists, those shown and those still queued, and reports
 * the own player's walking. Records move from the queue to the table through tempConvertToRoles;
 * lookups and removeRole try the table first. totalCount covers both lists: removals lower it and
 * enterCity zeroes it, but adding or moving a record leaves it alone, so whoever adds a player
 * must raise it.
 */
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "tool/IosTool.h"

namespace {

auto byIndex(const std::string& index) {
    // The lambda refers to the caller's string without copying it, so use it within the same
    // statement.
    return [&index](const GeneralVOPtr& r) { return r && coreOf(*r).index == index; };
}

}  // namespace

void CitySceneProxy::addRole(const GeneralVOPtr& record) {
    if (!record) return;
    auto it = std::find_if(cityRoles.begin(), cityRoles.end(), byIndex(coreOf(*record).index));
    if (it != cityRoles.end()) *it = record;
    else cityRoles.push_back(record);
}

bool CitySceneProxy::replaceQueued(const GeneralVOPtr& record) {
    if (!record) return false;
    auto it = std::find_if(tempRoles.begin(), tempRoles.end(), byIndex(coreOf(*record).index));
    if (it == tempRoles.end()) return false;
    *it = record;
    return true;
}

GeneralVOPtr CitySceneProxy::tempConvertToRoles() {
    if (tempRoles.empty()) return nullptr;
    // Taken from the back: a queue of A, B, C yields C first.
    GeneralVOPtr record = tempRoles.back();
    tempRoles.pop_back();
    addRole(record);
    return record;
}

bool CitySceneProxy::removeRole(const std::string& index) {
    auto it = std::find_if(cityRoles.begin(), cityRoles.end(), byIndex(index));
    // The queue is searched only when the table has no match; removeTimeRole then lowers the count
    // itself, so one call never lowers it twice.
    if (it == cityRoles.end()) return removeTimeRole(index);
    cityRoles.erase(it);
    --totalCount;
    return true;
}

bool CitySceneProxy::removeTimeRole(const std::string& index) {
    auto it = std::find_if(tempRoles.begin(), tempRoles.end(), byIndex(index));
    if (it == tempRoles.end()) return false;
    tempRoles.erase(it);
    --totalCount;
    return true;
}

void CitySceneProxy::rRoleMove(const std::string& index, double x, double y) {
    if (auto record = getRoleByIndex(index)) {
        placeOf(*record).x = x;
        placeOf(*record).y = y;
    }
}

GeneralVOPtr CitySceneProxy::getRoleByIndex(const std::string& index) const {
    auto it = std::find_if(cityRoles.begin(), cityRoles.end(), byIndex(index));
    if (it != cityRoles.end()) return *it;
    auto queued = std::find_if(tempRoles.begin(), tempRoles.end(), byIndex(index));
    return queued != tempRoles.end() ? *queued : nullptr;
}

void CitySceneProxy::enterCity(int32_t x, int32_t y) {
    myX = x;
    myY = y;
    totalCount = 0;
    tempRoles.clear();
    cityRoles.clear();
}

int32_t CitySceneProxy::toServer(int32_t sceneValue) {
    // With the scale of 0.74, 100 becomes 135 (from 135.13) and -100 becomes -135, since trunc
    // cuts toward zero.
    return static_cast<int32_t>(std::trunc(sceneValue / IosTool::WEB_TO_MOBILE_SCALE));
}

void CitySceneProxy::roleMove(int32_t x, int32_t y) {
    sendRequest<PacketConst::WALK_SCENE>(SceneWalk{toServer(x), toServer(y)}, "CitySceneProxy");
}

GAME_PROXY(CitySceneProxy)
