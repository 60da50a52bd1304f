#include "tool/PointTool.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "tool/IosTool.h"

void PointTool::initPoints() {
    // Whole numbers throughout, cut toward zero as the layout always has been.
    const int scaledWidth = static_cast<int>(IosTool::scale * 800);
    monsterRange = std::max(150, static_cast<int>(222 + (800 - scaledWidth) / 2.0));
    const int stageWidth = static_cast<int>(GameConst::STAGE_WIDTH);
    FIGHT_POINT_L = {static_cast<double>(((stageWidth - monsterRange) >> 1) - 237), 303};
}

// Derived again by the next Main when it starts.
GAME_CLASS_RESET(PointTool, Game) {
    PointTool::monsterRange = 222;
    PointTool::FIGHT_POINT_L = {};
}
