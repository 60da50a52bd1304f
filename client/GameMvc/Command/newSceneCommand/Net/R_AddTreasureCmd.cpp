/*
 * Turns a treasure id from the server into a record with a position, stores it in
 * SceneTreasureProxy and lets the scene that is ready place it.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_AddTreasureCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "rt/core/Runtime.h"
#include "tool/PointTool.h"
#include "xmlUtils/TreasureXmlUtil.h"

void R_AddTreasureCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    auto record = TreasureXmlUtil::createTreasureById(uint32_t(id));
    auto proxy = rt::find<SceneTreasureProxy>();
    if (!record || !proxy) return;
    // Both coordinates must be -1 to draw a point; a record with only one of them at -1 keeps its
    // position.
    if (record->x == -1 && record->y == -1) {
        const size_t which = rt::Runtime::get().randomUnit() < 0.5 ? 0 : 1;
        const rt::Point spot = PointTool::TreasurePoint[which];
        record->x = int32_t(spot.x);
        record->y = int32_t(spot.y);
    }
    // Stored first, because createTreasure() is called without the record.
    proxy->treasures = std::vector<TreasureVOPtr>{record};
    if (auto field = scenes::activeField()) field->createTreasure();
    else if (auto room = rt::find<FbSceneMediator>(); room && room->inScene() && !room->isCreating)
        room->createTreasure();
}

GAME_COMMAND(R_AddTreasureCmd)
