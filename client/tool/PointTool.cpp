#include "tool/PointTool.h"

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "tool/IosTool.h"

void PointTool::initPoints() {
    // Whole numbers throughout, cut toward zero as the layout always has been.
    const int scaledWidth = static_cast<int>(IosTool::scale * 800);
    monsterRange = std::max(150, static_cast<int>(222 + (800 - scaledWidth) / 2.0));
    const int stageWidth = static_cast<int>(GameConst::STAGE_WIDTH);
    FIGHT_POINT_L = {static_cast<double>(((stageWidth - monsterRange) >> 1) - DIS_POINT), 303};
}

FightPoints PointTool::getFightPoints(rt::Point left, rt::Point right) {
    FightPoints points;
    for (const rt::Point& p : L_Points) points.leftPointArr.push_back({left.x + p.x, left.y + p.y});
    for (const rt::Point& p : R_Points) points.rightPointArr.push_back({right.x + p.x, right.y + p.y});
    return points;
}

FightPoints PointTool::centredFightPoints() {
    const int stageWidth = static_cast<int>(GameConst::STAGE_WIDTH);
    const double y = FIGHT_POINT_L.y;
    return getFightPoints({static_cast<double>(((stageWidth - monsterRange) >> 1) - DIS_POINT), y},
                          {static_cast<double>((stageWidth + monsterRange) >> 1), y});
}
