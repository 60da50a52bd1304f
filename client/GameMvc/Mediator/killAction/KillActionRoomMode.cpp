/*
 * Answers the room scene's hooks for the kill-action room; the award flag in KillActionProxy is
 * the one piece of state they share.
 */
#include "GameMvc/Mediator/killAction/KillActionRoomMode.h"

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/killAction/KillActionProxy.h"
#include "rt/display/Sprite.h"

bool KillActionRoomMode::holdsWalk(const FbSceneMediator&) const {
    auto proxy = rt::find<KillActionProxy>();
    return proxy && proxy->isAward;
}

void KillActionRoomMode::inFight(FbSceneMediator& scene, bool) { scene.mHaloContainer()->setVisible(false); }

void KillActionRoomMode::beforeLeaving(FbSceneMediator&) {
    auto& facade = rt::Facade::getInstance();
    facade.send(EventConst::HIDE_UI, std::string(AWARD_BOARD));
    facade.send(EventConst::HIDE_UI, std::string(BOSS_TIP));
    // With the flag cleared, holdsWalk answers false again. A proxy that cannot be found also
    // means no hold, so there is nothing to clear then.
    if (auto proxy = rt::find<KillActionProxy>()) proxy->isAward = false;
    facade.send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
}

GAME_ROOM_MODE(KillActionRoomMode)
