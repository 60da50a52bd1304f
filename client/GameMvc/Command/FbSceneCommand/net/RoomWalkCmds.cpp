/*
 * Turns walk positions between the room's pixels and whole numbers: outgoing targets are cut,
 * incoming server units are scaled first. A relayed walk updates the state and then the figure.
 */
#include "GameMvc/Command/FbSceneCommand/net/RoomWalkCmds.h"

#include <cmath>

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "tool/IosTool.h"

namespace {

// NaN and infinity become 0, as converting them to an integer is undefined; 12.9 gives 12 and
// -12.9 gives -12.
int32_t cut(double v) { return std::isfinite(v) ? int32_t(std::trunc(v)) : 0; }

// At a scale of 0.74, 101 becomes 74.74 and is cut to 74.
int32_t toRoom(int32_t v) { return int32_t(std::trunc(v * IosTool::WEB_TO_MOBILE_SCALE)); }

}  // namespace

namespace roomwalk {

SceneWalk target(const RoomWalk& walk) { return {cut(walk.target.x), cut(walk.target.y)}; }

void relay(RecvPacket& p) {
    const std::string index2 = p.readUTF();
    const int32_t x = toRoom(p.readInt());
    const int32_t y = toRoom(p.readInt());
    if (auto state = rt::find<FbSceneProxy>()) state->rRoleMove(index2, x, y);
    auto scene = rt::find<FbSceneMediator>();
    if (scene && !scene->isCreating) scene->roleMove(index2, x, y);
}

}  // namespace roomwalk

// Only the scene is corrected here; FbSceneProxy is not touched.
void R_WalkTb5Cmd::read(RecvPacket& p) {
    const int32_t x = toRoom(p.readInt());
    const int32_t y = toRoom(p.readInt());
    auto scene = rt::find<FbSceneMediator>();
    if (scene && scene->inScene()) scene->synchornizeToServer(x, y);
}

GAME_COMMAND(S_CopyWalkCmd)
GAME_COMMAND(R_CopyWalkCmd)
GAME_COMMAND(S_WalkScene5Cmd)
GAME_COMMAND(R_WalkScene5Cmd)
GAME_COMMAND(R_WalkTb5Cmd)
