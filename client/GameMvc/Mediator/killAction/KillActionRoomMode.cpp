#include "GameMvc/Mediator/killAction/KillActionRoomMode.h"

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "rt/display/Sprite.h"

void KillActionRoomMode::inFight(FbSceneMediator& scene, bool) {
    scene.mHaloContainer()->setVisible(false);
    if (scene.block()) scene.block()->setVisible(true);
}

void KillActionRoomMode::beforeLeaving(FbSceneMediator&) {
    auto& facade = rt::Facade::getInstance();
    facade.send(EventConst::HIDE_UI, std::string(AWARD_BOARD));
    facade.send(EventConst::HIDE_UI, std::string(BOSS_TIP));
    facade.send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
}

GAME_ROOM_MODE(KillActionRoomMode)
