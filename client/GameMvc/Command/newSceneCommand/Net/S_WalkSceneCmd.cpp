#include "GameMvc/Command/newSceneCommand/Net/S_WalkSceneCmd.h"

#include <cmath>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "rt/core/Trace.h"

void S_WalkSceneCmd::run(const rt::Point& point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
    if (auto proxy = rt::find<CitySceneProxy>())
        proxy->roleMove(int32_t(std::trunc(point.x)), int32_t(std::trunc(point.y)));
    else rt::trace("S_WalkSceneCmd: no CitySceneProxy; the walk is not reported");
}

GAME_COMMAND(S_WalkSceneCmd)
