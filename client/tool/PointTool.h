#pragma once
// The start of the fight line-up, derived from the screen metrics.
#include "rt/display/Geometry.h"

struct PointTool {
    static inline int monsterRange = 222;
    // Left start point of the line-up, in stage units.
    static inline rt::Point FIGHT_POINT_L;

    // Must run after IosTool::getScreenSize.
    static void initPoints();
};
