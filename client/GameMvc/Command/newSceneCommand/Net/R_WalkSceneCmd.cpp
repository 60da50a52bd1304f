/*
 * Scales a walk target to scene units and gives the same whole point to the record and the figure.
 * An x of 101 becomes 74.74 and is cut to 74; -75 becomes -55.5 and is cut to -55.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_WalkSceneCmd.h"

#include <cmath>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "tool/IosTool.h"

void R_WalkSceneCmd::read(RecvPacket& p) {
    const std::string index = p.readUTF();
    const int32_t x = p.readInt();
    const int32_t y = p.readInt();
    const int32_t sx = int32_t(std::trunc(x * IosTool::WEB_TO_MOBILE_SCALE));
    const int32_t sy = int32_t(std::trunc(y * IosTool::WEB_TO_MOBILE_SCALE));
    if (auto proxy = rt::find<CitySceneProxy>()) proxy->rRoleMove(index, sx, sy);
    if (auto city = scenes::city()) city->roleMove(index, sx, sy);
}

GAME_COMMAND(R_WalkSceneCmd)
