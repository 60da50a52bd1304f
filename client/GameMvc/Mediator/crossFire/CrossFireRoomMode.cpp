#include "GameMvc/Mediator/crossFire/CrossFireRoomMode.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralVOPtr.h"
#include "VO/newSence/DoorVO.h"
#include "VO/newSence/RoomVO.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "view/crossFire/GhostEffect.h"
#include "view/crossFire/Magic.h"
#include "view/newScene/Role.h"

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
    if (fightOf(general).buffId > 0) scene.addRoleBuff(role, fightOf(general).buffId);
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

void CrossFireRoomMode::cleared(FbSceneMediator& scene) {
    GhostEffect::instance().destory();
    if (auto main = rt::find<MainMediator>()) main->removeEffectByName(GHOST_EFFECT);
    scene.clearCrossFire();
    removeMagic();
    if (auto crossFire = rt::find<CrossFireProxy>()) crossFire->magicVO = nullptr;
}

void CrossFireRoomMode::built(FbSceneMediator& scene) {
    scene.createMagic();
    auto crossFire = rt::find<CrossFireProxy>();
    if (crossFire && crossFire->isAuto) rt::Facade::getInstance().send(EventConst::CROSS_FIRE_AUTO_RUN_START);
}

void CrossFireRoomMode::removeMagic() {
    delay_.stop();
    if (magic_) magic_->removeSelf();
    magic_.reset();
}

void CrossFireRoomMode::createMagic(FbSceneMediator& scene) {
    removeMagic();
    auto crossFire = rt::find<CrossFireProxy>();
    if (!crossFire || !crossFire->magicVO) return;
    magic_ = rt::make<Magic>();
    const MagicVOPtr vo = crossFire->magicVO;
    magic_->setPosition(vo->x, vo->y);
    if (vo->type == MIRRORED_KIND && scene.roomVo && !scene.roomVo->doors.empty() &&
        scene.roomVo->doors.front()->x < MIRROR_DOOR_X)
        magic_->setScaleX(-1);
    std::weak_ptr<Magic> weak = magic_;
    FbSceneMediator* room = &scene;
    magic_->onBuilt = [this, room] { placeMagic(*room); };
    if (vo->type == Magic::TAPPED_KIND)
        magic_->onTap = [weak, room] {
            auto item = weak.lock();
            if (!item || item->isCheckingCollision) return;
            room->myRoleMove(item->x() - room->scrollRect().x, item->y(), [weak] {
                auto arrived = weak.lock();
                if (!arrived || arrived->isCheckingCollision) return;
                arrived->isCheckingCollision = true;
                if (auto proxy = rt::find<CrossFireProxy>()) proxy->attacked();
            });
        };
    scene.roleContainer()->addChild(magic_);
    magic_->setMagicVO(vo);
}

void CrossFireRoomMode::placeMagic(FbSceneMediator&) {
    if (!magic_ || !magic_->magicVO() || magic_->magicVO()->type != SCREEN_KIND) return;
    const rt::Rect bounds = magic_->getBounds(magic_.get());
    magic_->setPosition(double((int(bounds.width) - int(GameConst::STAGE_WIDTH)) / 2),
                        double((int(bounds.height) - int(GameConst::STAGE_HEIGHT)) / 2));
}

void CrossFireRoomMode::trapTest(FbSceneMediator& scene) {
    if (!magic_ || magic_->isCheckingCollision || !scene.myRole) return;
    const auto& area = magic_->hitArea_mc();
    if (!area) return;
    // The hit area's rectangle (hidden, so taken in its own space and
    // placed by hand), offset by the item's position.
    rt::Rect box = area->getBounds(area.get());
    box.x += area->x() + magic_->x();
    box.y += area->y() + magic_->y();
    const double x = scene.myRole->x(), y = scene.myRole->y();
    if (x < box.x || x > box.x + box.width || y < box.y || y > box.y + box.height) return;
    magic_->isCheckingCollision = true;
    if (magic_->magicVO()->type == DELAYED_KIND) {
        magic_->gotoAndStop(2);
        delay_.after(DELAY_MS, [] {
            if (auto proxy = rt::find<CrossFireProxy>()) proxy->attacked();
        });
        return;
    }
    if (auto proxy = rt::find<CrossFireProxy>()) proxy->attacked();
}

void CrossFireRoomMode::trapEffect(FbSceneMediator&, Role& role, int32_t effect) {
    if ((effect == 3 || effect == 4) && magic_ && magic_->built()) {
        magic_->setLoops(1);
        magic_->gotoAndPlay(2);
    }
    if (effect != GHOST) return;
    auto main = rt::find<MainMediator>();
    if (!main || !main->effectContainer) return;
    auto& ghost = GhostEffect::instance();
    ghost.sprite()->setName(GHOST_EFFECT);
    ghost.register_(role.shared_from_this(), *main->effectContainer);
    ghost.start();
}

void CrossFireRoomMode::trapEffectsEnded(FbSceneMediator&, Role& role) { GhostEffect::instance().removeEffect(&role); }

GAME_ROOM_MODE(CrossFireRoomMode)
