#pragma once
// The fight line-up: where the nine seats of each side lie, derived from
// the screen metrics. Seat index k = 3 x column + row; column 0 is the one
// nearest the middle of the screen.
#include <array>
#include <vector>

#include "rt/display/Geometry.h"

// The nine seat points of each side, by seat index (the body of
// "FIGHT_POINT").
struct FightPoints {
    std::vector<rt::Point> leftPointArr;
    std::vector<rt::Point> rightPointArr;
};

struct PointTool {
    // x of the first left offset minus x of the last.
    static constexpr int DIS_POINT = 237;
    // Seat offsets from each side's start point, by seat index.
    static constexpr std::array<rt::Point, 9> L_Points = {
        {{237, 0}, {207, 37}, {177, 74}, {148, 1}, {118, 38}, {89, 75}, {59, 2}, {30, 39}, {0, 76}}};
    static constexpr std::array<rt::Point, 9> R_Points = {
        {{0, 0}, {39, 37}, {59, 74}, {89, 1}, {118, 38}, {148, 75}, {178, 2}, {207, 39}, {237, 76}}};

    static inline int monsterRange = 222;
    // Left start point of the line-up, in stage units.
    static inline rt::Point FIGHT_POINT_L;

    // Must run after IosTool::getScreenSize.
    static void initPoints();

    // Left start + each L_Points offset and right start + each R_Points
    // offset.
    static FightPoints getFightPoints(rt::Point left, rt::Point right);
    // The seat points of a fight centred on the stage: left start
    // (((stage width - monsterRange) >> 1) - DIS_POINT, y of FIGHT_POINT_L),
    // right start ((stage width + monsterRange) >> 1, the same y).
    static FightPoints centredFightPoints();
};
