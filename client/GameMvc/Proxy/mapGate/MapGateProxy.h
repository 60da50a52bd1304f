#pragma once
// The world map's gate state. Only the page lookups that the feature-open
// reply uses and the furthest gate that the activity hall and the NPC
// board read are here; the world map feature builds the proxy (it is not
// registered before that).
#include <vector>

#include "VO/FieldVO.h"
#include "VO/MapSystemVo.h"
#include "rt/mvc/Facade.h"

class MapGateProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MapGateProxy";

    explicit MapGateProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The id of the furthest gate reached (1 for a new player); a gate
    // counts as passed when its id is lower.
    int32_t maxNote = 1;

    // The gates of an area page, with their states.
    virtual std::vector<FieldVOPtr> getMap(int area, int page) {
        (void)area, (void)page;
        return {};
    }
    // The system icons of an area page.
    virtual std::vector<MapSystemVoPtr> getMapSystem(int area, int page) {
        (void)area, (void)page;
        return {};
    }
};
