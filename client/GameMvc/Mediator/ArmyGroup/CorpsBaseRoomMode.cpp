#include "GameMvc/Mediator/ArmyGroup/CorpsBaseRoomMode.h"

#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

void CorpsBaseRoomMode::afterLeaving(FbSceneMediator&) {
    rt::Facade::getInstance().send(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE, false);
}

void CorpsBaseRoomMode::cleared(FbSceneMediator&) {
    rt::Facade::getInstance().send(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE, false);
}

void CorpsBaseRoomMode::built(FbSceneMediator&) {
    if (auto base = rt::find<CorpsBaseSceneMediator>()) base->showCarves();
}

GAME_ROOM_MODE(CorpsBaseRoomMode)
