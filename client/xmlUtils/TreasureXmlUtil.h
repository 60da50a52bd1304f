#pragma once

#include <cstdint>

#include "VO/TreasureVO.h"

// The treasure chests of the scenes "config/treasurecfg.txt". Positions are
// scaled to scene pixels (x 0.74, cut toward zero). A chest without a fixed
// spot is written at -2,-2, which reads as (-1, -1).
class TreasureXmlUtil {
public:
    // The chest of that id (the record's id is the argument), or null with the
    // miss notice "…的宝箱".
    static TreasureVOPtr createTreasureById(uint32_t id);
};
