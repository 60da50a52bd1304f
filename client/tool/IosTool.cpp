#include "tool/IosTool.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"

void IosTool::getScreenSize() {
    if (!stage) {
        rt::trace("IosTool: getScreenSize without a stage; metrics unchanged");
        return;
    }
    // The stage does not scale its content, so its size is the screen's.
    getScreenSize(stage->stageWidth(), stage->stageHeight());
}

void IosTool::getScreenSize(double screenWidth, double screenHeight) {
    // A device that reports a portrait size is treated as landscape.
    gameSize = {std::max(screenWidth, screenHeight), std::min(screenWidth, screenHeight)};
    const double shortSide = gameSize.y;
    if (shortSide > 0 && shortSide != GameConst::BASE_STAGE_HEIGHT) {
        scale = std::ceil(shortSide / GameConst::BASE_STAGE_HEIGHT * 100) / 100;
        pointScale = GameConst::BASE_STAGE_HEIGHT / shortSide;
    }
    GameConst::STAGE_WIDTH = static_cast<uint32_t>(gameSize.x * pointScale);
    GameConst::STAGE_HEIGHT = GameConst::BASE_STAGE_HEIGHT;
}

void IosTool::reset() {
    stage = nullptr;
    scale = 1;
    pointScale = 1;
    gameSize = {};
    isDock = false;
}

// The device's metrics: the launcher measures them before the game proper.
GAME_CLASS_RESET(IosTool, Program) { IosTool::reset(); }
