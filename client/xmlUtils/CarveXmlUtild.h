#pragma once

#include <cstdint>

#include "rt/display/Geometry.h"

// The statue picture offsets "config/carvecfg.txt", in design units. Scene
// statues ask with their rank and role template and scale the point by
// 0.74; corps statues ask with their rank + 2000 and their id.
class CarveXmlUtild {
public:
    // (px, py) of the first row of that rank and creatId; (0, 0) when none.
    static rt::Point getPointByRankAndCreatId(int32_t rank, int32_t creatId);
};
