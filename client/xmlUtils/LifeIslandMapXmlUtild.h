#pragma once

#include <cstdint>
#include <vector>

#include "VO/lifeIsland/IslandVo.h"
#include "tool/TxtDataToArray.h"

// The life island chain "config/lifeisland.txt".
class LifeIslandMapXmlUtild {
public:
    // One island per row, in file order.
    static std::vector<IslandVoPtr> createAllIsland();
    // The island of the first row with that id, or null (no notice).
    static IslandVoPtr createIslandById(int32_t id);
    // The island of a row; null for no row.
    static IslandVoPtr read(const TxtRow& row);
};
