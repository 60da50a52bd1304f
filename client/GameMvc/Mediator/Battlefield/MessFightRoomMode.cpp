#include "GameMvc/Mediator/Battlefield/MessFightRoomMode.h"

#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"

void MessFightRoomMode::entering() {
    if (auto signUp = rt::find<MessFightSearchBoardMediator>(); signUp && signUp->isStage())
        signUp->setActionVisible(false);
}

GAME_ROOM_MODE(MessFightRoomMode)
