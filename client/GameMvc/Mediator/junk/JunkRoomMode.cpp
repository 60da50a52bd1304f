/*
 * Sends HIDE_UI with the junk board's name before the room is left; the scene goes unused.
 */
#include "GameMvc/Mediator/junk/JunkRoomMode.h"

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

void JunkRoomMode::beforeLeaving(FbSceneMediator&) {
    rt::Facade::getInstance().send(EventConst::HIDE_UI, std::string(BOARD));
}

GAME_ROOM_MODE(JunkRoomMode)
