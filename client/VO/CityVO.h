#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One city, from a row of "config/citycfg.txt".
class CityVO {
public:
    int32_t id = 0;
    std::string name;
    uint32_t img = 0;            // number of the city background picture
    std::vector<int32_t> npcId;  // scene NPCs; an empty column reads as [0]
    int32_t state = 0;
    std::string musicUrl;
    int32_t areaID = 0;  // the world-map area the city belongs to
};

using CityVOPtr = std::shared_ptr<CityVO>;
