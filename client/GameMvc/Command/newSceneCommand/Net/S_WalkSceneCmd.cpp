/*
 * Cuts the point to whole numbers for the city proxy. NaN or infinity is dropped first, since
 * converting either to int32_t is undefined.
 */
#include "GameMvc/Command/newSceneCommand/Net/S_WalkSceneCmd.h"

#include <cmath>

#include "GameMvc/ClassFactories.h"

void S_WalkSceneCmd::delegate(CitySceneProxy& proxy, const rt::Point& point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
    proxy.roleMove(int32_t(std::trunc(point.x)), int32_t(std::trunc(point.y)));
}

GAME_COMMAND(S_WalkSceneCmd)
