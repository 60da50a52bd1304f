#include "GameMvc/Mediator/Battlefield/ArmyFightRoomMode.h"

#include "GameMvc/Mediator/BaseUIMediator.h"

bool ArmyFightRoomMode::asksToLeave(const FbSceneMediator&) const {
    auto board = rt::find<BaseUIMediator>(RESULT_BOARD);
    return !(board && board->isStage());
}

GAME_ROOM_MODE(ArmyFightRoomMode)
