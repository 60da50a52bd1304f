#pragma once
// The fixed geometry of a fight on the logical stage (480 pixels high): the
// nine seats of each side, the gap between the sides and the start of the
// left side, and the places of monster groups, treasure chests and the
// world boss block in the scenes.
//
// The point lists are data (client/tool/PointTool.tsv, built in at
// configure time). The gap and the left start fit themselves to the screen
// in initPoints; until then they hold the values of an 800 x 480 screen's
// design (222 and (222, 303)).
#include <vector>

#include "rt/display/Geometry.h"

// The nine seat positions of each side, seat 0 first (the body of
// "FIGHT_POINT").
struct FightPoints {
    std::vector<rt::Point> leftPointArr;
    std::vector<rt::Point> rightPointArr;
};

struct PointTool {
    // Offsets of the left side's seats 0-8 from the left start; seat 0 is
    // the front (rightmost) seat.
    static const std::vector<rt::Point> L_Points;
    // Offsets of the right side's seats 0-8 from the right start.
    static const std::vector<rt::Point> R_Points;
    // Monster groups 0-2 in fields and dungeon rooms wider than 1187 pixels,
    // in scenes at most that wide, and in dungeon rooms of room type 1.
    static const std::vector<rt::Point> monsterPoints;
    static const std::vector<rt::Point> monsterPointInFb;
    static const std::vector<rt::Point> monsterPointInPVE_CROSS;
    // Treasure chests that have no position of their own take one of these.
    static const std::vector<rt::Point> TreasurePoint;
    // One point each.
    static const std::vector<rt::Point> WorldBossBlockPoint;
    static const std::vector<rt::Point> CROSS_FIRE_DOOR_POINT;  // nothing reads it

    // Width of a formation: x of left seat 0 minus x of left seat 8.
    static constexpr int DIS_POINT = 237;
    static constexpr int WorldBossCopyWaitX = 321;  // nothing reads it

    // Gap between the two formations: the front seats stand this far apart.
    // A scene starts the fight with a monster group when the role reaches
    // the group's x minus this (minus the role seat's distance behind the
    // front seat). At least 150 after initPoints.
    static inline int monsterRange = 222;
    // Left start point of the line-up; its y is the fight line of every
    // scene.
    static inline rt::Point FIGHT_POINT_L{222, 303};

    // Fits the gap and the left start to the screen. Runs once, after
    // IosTool::getScreenSize has set the scale and the stage width.
    static void initPoints();

    // The nine seats of each side: start point + seat offset.
    static FightPoints getFightPoints(rt::Point leftStart, rt::Point rightStart);
    // The seat points of a fight centred on the stage: left start
    // (((stage width - monsterRange) >> 1) - DIS_POINT, y of FIGHT_POINT_L),
    // right start ((stage width + monsterRange) >> 1, the same y).
    static FightPoints centredFightPoints();
};
