#include "tool/PointTool.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "tool/IosTool.h"

#include "tool/PointTool/Tables.inc"

void PointTool::initPoints() {
    // Whole numbers throughout, cut toward zero as the layout always has been.
    const int scaledWidth = static_cast<int>(IosTool::scale * GameConst::BASE_STAGE_WIDTH);
    monsterRange = std::max(150, static_cast<int>(222 + (GameConst::BASE_STAGE_WIDTH - scaledWidth) / 2.0));
    const int stageWidth = static_cast<int>(GameConst::STAGE_WIDTH);
    FIGHT_POINT_L = {static_cast<double>(((stageWidth - monsterRange) >> 1) - DIS_POINT), 303};
}

FightPoints PointTool::getFightPoints(rt::Point leftStart, rt::Point rightStart) {
    FightPoints points;
    points.leftPointArr.reserve(L_Points.size());
    points.rightPointArr.reserve(R_Points.size());
    for (const rt::Point& p : L_Points) points.leftPointArr.push_back({leftStart.x + p.x, leftStart.y + p.y});
    for (const rt::Point& p : R_Points) points.rightPointArr.push_back({rightStart.x + p.x, rightStart.y + p.y});
    return points;
}

FightPoints PointTool::centredFightPoints() {
    const int stageWidth = static_cast<int>(GameConst::STAGE_WIDTH);
    const double y = FIGHT_POINT_L.y;
    return getFightPoints({static_cast<double>(((stageWidth - monsterRange) >> 1) - DIS_POINT), y},
                          {static_cast<double>((stageWidth + monsterRange) >> 1), y});
}

// Back to the values of a fresh start (derived again by the next Main when
// it starts), so that the fight line keeps its height in between.
GAME_CLASS_RESET(PointTool, Game) {
    PointTool::monsterRange = 222;
    PointTool::FIGHT_POINT_L = {222, 303};
}
