/*
 * Connects the room scene's steps to the maze's floor HUD and auto-fight, keeping no state of its
 * own. It works through notifications and by looking up mediators at each call, so a HUD that
 * doesn't exist yet is simply passed over.
 */
#include "GameMvc/Mediator/jackal/MazeRoomMode.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Mediator/jackal/JackalAwardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"

void MazeRoomMode::recordSet(FbSceneMediator& scene) {
    if (!scene.roomVo) return;
    // Stored statically first, so the name is kept even when no HUD exists to show it.
    JackalAwardMediator::copyName = scene.roomVo->name;
    auto hud = rt::find<JackalAwardMediator>();
    if (hud && hud->hasComponent() && hud->isStage()) hud->showCopyName(scene.roomVo->name);
}

void MazeRoomMode::built(FbSceneMediator&) {
    auto& facade = rt::Facade::getInstance();
    UIConstWrapper award(&GameConst::JACKAL_AWARD_CONST);
    award.isTween = false;
    facade.send(EventConst::SHOW_UI, award);
    facade.send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START);
}

void MazeRoomMode::inFight(FbSceneMediator&, bool fighting) {
    auto hud = rt::find<JackalAwardMediator>();
    // Only the view's visibility changes; the HUD stays open and returns when the fight ends.
    if (hud && hud->viewComponent()) hud->viewComponent()->setVisible(!fighting);
}

void MazeRoomMode::stopAutoFight(FbSceneMediator&) {
    auto autoFight = rt::find<AutoFightProxy>();
    // The stop is sent only during a run, so other orders cause no needless notification.
    if (autoFight && autoFight->isRun) rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
}

void MazeRoomMode::afterLeaving(FbSceneMediator&) {
    auto& facade = rt::Facade::getInstance();
    facade.send(PacketConst::FORTRESS_OPENL_PANEL_S);
    facade.send(EventConst::HIDE_UI, std::string(AWARD_BOARD));
}

GAME_ROOM_MODE(MazeRoomMode)
