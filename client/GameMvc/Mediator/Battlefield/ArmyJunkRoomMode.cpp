#include "GameMvc/Mediator/Battlefield/ArmyJunkRoomMode.h"

#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "rt/mvc/Facade.h"

bool ArmyJunkRoomMode::asksToLeave(const FbSceneMediator&) const {
    auto gathering = rt::find<ArmyJunkProxy>();
    return gathering && gathering->isOpen;
}

GAME_ROOM_MODE(ArmyJunkRoomMode)
