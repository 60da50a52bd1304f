#include "GameMvc/Mediator/newScene/fb/ResourceFightRoomMode.h"

#include "GameMvc/Mediator/newScene/fb/ResouceInfoMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/mvc/Facade.h"

void ResourceFightRoomMode::countdownRedraw(FbSceneMediator&) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster || !roster->gameStart) return;
    if (auto info = rt::find<ResouceInfoMediator>()) info->updataResource();
}

GAME_ROOM_MODE(ResourceFightRoomMode)
