#pragma once

#include <vector>

#include "VO/ArmyGroup/MazeVo.h"

// The floors of the underground maze "config/undergroundmazecfg.txt".
class UndergroundMazeXmlUtild {
public:
    // One floor per row, in file order.
    static std::vector<MazeVoPtr> getAllmaze();
};
