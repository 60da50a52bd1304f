#pragma once

#include <cstdint>

#include "VO/WorldBuffVO.h"

// The world buffs whose icons the main screen shows: "config/worldbuffcfg.txt".
class BuffInfoXmlUtild {
public:
    // A new world buff of that id, or null (no notice).
    static WorldBuffVOPtr createBuffById(uint32_t id);
};
