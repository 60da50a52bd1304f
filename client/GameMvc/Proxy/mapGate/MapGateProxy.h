#pragma once
// The world map's gate state. Only the page lookups that the feature-open
// reply uses are here; the world map feature builds the proxy (it is not
// registered before that).
#include <vector>

#include "VO/FieldVO.h"
#include "VO/MapSystemVo.h"
#include "rt/mvc/Facade.h"

class MapGateProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MapGateProxy";

    explicit MapGateProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The highest opened area; below 0 none is (a fight lost then ends
    // without a revive).
    int32_t maxArea = 0;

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
