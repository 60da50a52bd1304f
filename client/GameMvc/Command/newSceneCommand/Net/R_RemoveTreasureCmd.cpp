/*
 * Passes the id of an opened treasure to one scene at most. The active field comes first; the
 * dungeon room is asked only when no field is active.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_RemoveTreasureCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

void R_RemoveTreasureCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    if (auto field = scenes::activeField()) field->openTreasure(uint32_t(id));
    else if (auto room = rt::find<FbSceneMediator>(); room && room->inScene() && !room->isCreating)
        room->openTreasure(id);
}

GAME_COMMAND(R_RemoveTreasureCmd)
