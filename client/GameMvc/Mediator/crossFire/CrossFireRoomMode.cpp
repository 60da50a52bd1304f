#include "GameMvc/Mediator/crossFire/CrossFireRoomMode.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "VO/GeneralVO.h"
#include "rt/display/Sprite.h"

void CrossFireRoomMode::stopAutoFight(FbSceneMediator&) {
    auto crossFire = rt::find<CrossFireProxy>();
    if (crossFire && crossFire->isAuto) rt::Facade::getInstance().send(EventConst::CROSS_FIRE_AUTO_RUN_STOP);
}

void CrossFireRoomMode::ownRoleMade(FbSceneMediator& scene, Role& own) {
    own.showCrossfireFlag();
    if (auto crossFire = rt::find<CrossFireProxy>(); crossFire && crossFire->buffID > 0)
        scene.addRoleBuff(own, crossFire->buffID);
}

void CrossFireRoomMode::otherRoleMade(FbSceneMediator& scene, Role& role, const GeneralVO& general) {
    role.showCrossfireFlag();
    if (general.buffId > 0) scene.addRoleBuff(role, general.buffId);
}

bool CrossFireRoomMode::meets(const Role& own, const Role& enemy) const {
    return enemy.roleStatesInCF[0] || own.roleStatesInCF[0];
}

void CrossFireRoomMode::inFight(FbSceneMediator& scene, bool fighting) {
    scene.mHaloContainer()->setVisible(false);
    auto& facade = rt::Facade::getInstance();
    if (fighting) {
        facade.send(EventConst::HIDE_UI, std::string(PANEL));
        return;
    }
    auto panel = rt::find<BaseUIMediator>(PANEL);
    if (!panel || !panel->isStage()) {
        UIConstWrapper show(&GameConst::CROSS_FIRE_CONST);
        show.autoRemove = false;
        show.isTween = false;
        facade.send(EventConst::SHOW_UI, show);
    }
}

void CrossFireRoomMode::beforeLeaving(FbSceneMediator&) {
    if (auto crossFire = rt::find<CrossFireProxy>()) crossFire->buffID = -1;
}

void CrossFireRoomMode::cleared(FbSceneMediator&) {
    if (auto main = rt::find<MainMediator>()) main->removeEffectByName(GHOST_EFFECT);
}

GAME_ROOM_MODE(CrossFireRoomMode)
