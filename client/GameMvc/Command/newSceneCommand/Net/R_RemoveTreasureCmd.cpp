#include "GameMvc/Command/newSceneCommand/Net/R_RemoveTreasureCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"

void R_RemoveTreasureCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    if (auto field = scenes::activeField()) field->openTreasure(uint32_t(id));
}

GAME_COMMAND(R_RemoveTreasureCmd)
