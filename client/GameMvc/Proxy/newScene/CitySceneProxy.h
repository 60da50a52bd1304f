#pragma once
// The other players of the city: the table of players that have a figure
// (keyed by their index, in the order they came), the queue of players that
// arrived but are not shown yet, the count toward the cap of 51, the own
// start point of the last city entry, and the request that reports the own
// player's walks (WALK_SCENE, op 1537).
//
// The city reply empties the table and the queue and sets the count to 0;
// the arrival, departure and update commands keep them.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/mvc/Facade.h"

class CitySceneProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CitySceneProxy";
    static constexpr int MAX_PLAYERS = 51;

    explicit CitySceneProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The players shown in the city, in arrival order; one record per index.
    std::vector<GeneralVOPtr> cityRoles;
    // The players waiting for a figure, in arrival order.
    std::vector<GeneralVOPtr> tempRoles;
    int32_t totalCount = 0;
    int32_t myX = 0, myY = 0;  // the own start point in scene coordinates

    // The record becomes the table's entry of its index (replacing one).
    void addRole(const GeneralVOPtr& record);
    void addTempRole(const GeneralVOPtr& record) { tempRoles.push_back(record); }
    // The queued record of the record's index is replaced by it; false when
    // none is queued.
    bool replaceQueued(const GeneralVOPtr& record);
    // The newest queued record moves into the table; null when none waits.
    GeneralVOPtr tempConvertToRoles();
    // From the table, else from the queue; the count falls by one when the
    // player was found. Answers whether it was.
    bool removeRole(const std::string& index);
    // The first queued record of that index; the count falls by one.
    bool removeTimeRole(const std::string& index);
    // The record's position (table, else queue).
    void rRoleMove(const std::string& index, double x, double y);
    // From the table, else the first queued record of that index; null.
    GeneralVOPtr getRoleByIndex(const std::string& index) const;
    // The start of a city entry: the start point, no players, count 0.
    void enterCity(int32_t x, int32_t y);

    // WALK_SCENE: the scene point, each coordinate truncated, divided by
    // 0.74 and truncated toward zero again.
    void roleMove(int32_t x, int32_t y);
    // The wire value of a scene coordinate.
    static int32_t toServer(int32_t sceneValue);
};
