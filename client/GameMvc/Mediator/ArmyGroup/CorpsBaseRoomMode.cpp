/*
 * Ties the corps base to the life of the room scene: the boss views are hidden at its end, and
 * statues are kept in step between scene.roles and the role container.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseRoomMode.h"

#include <algorithm>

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

void CorpsBaseRoomMode::addStatue(FbSceneMediator& scene, const std::shared_ptr<rt::DisplayObject>& statue) {
    auto& roles = scene.roles;
    // The list is searched before adding, since a second entry would outlive the single erase in
    // removeStatue.
    if (!statue || !scene.roleContainer() || std::find(roles.begin(), roles.end(), statue) != roles.end()) return;
    scene.roleContainer()->addChild(statue);
    roles.push_back(statue);
}

void CorpsBaseRoomMode::removeStatue(FbSceneMediator& scene, const std::shared_ptr<rt::DisplayObject>& statue) {
    auto& roles = scene.roles;
    const auto it = std::find(roles.begin(), roles.end(), statue);
    if (!statue || it == roles.end()) return;
    roles.erase(it);
    // A statue that has meanwhile been moved to another parent is left there; only its place in
    // roles is given up.
    if (scene.roleContainer() && statue->parent() == scene.roleContainer().get())
        scene.roleContainer()->removeChild(statue);
}

GAME_ROOM_MODE(CorpsBaseRoomMode)
