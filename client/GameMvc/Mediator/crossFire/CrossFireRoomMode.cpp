/*
 * Carries the trap item and its buffs through the hooks that the room scene calls. createMagic
 * places the item; trapTest or a tap sets it off and reports it to CrossFireProxy; a reported hit
 * comes back through attacked, which runs addRoleBuff and then trapEffect, and removeRoleBuff
 * undoes both. The own role's buff id lives in the proxy, so ownRoleMade can put it back on a
 * newly made actor. The blind countdown and the random walk share cfInterval, so starting one ends
 * the other.
 */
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
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/crossFire/GhostEffect.h"
#include "view/crossFire/Magic.h"
#include "view/newScene/Role.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// Sets the multipliers and leaves the rest of the transform at its defaults; removeRoleBuff undoes
// it by assigning a default transform.
void colour(Role& role, double r, double g, double b, double a) {
    rt::ColorTransform ct;
    ct.redMultiplier = r;
    ct.greenMultiplier = g;
    ct.blueMultiplier = b;
    ct.alphaMultiplier = a;
    role.setColorTransform(ct);
}

// The actor stays in this state until removeRoleBuff sets it back to 0.
void freeze(Role& role) {
    role.stand();
    role.state = FbSceneMediator::OUT_OF_ACTION;
}

// Depth-first search that asks each container for a direct child of the name before going down, so
// a match close to the root wins over a deeper one. A root that is null or no container gives
// null.
std::shared_ptr<rt::DisplayObject> findNamed(const std::shared_ptr<rt::DisplayObject>& root, const std::string& name) {
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root);
    if (!box) return nullptr;
    if (auto child = box->getChildByName(name)) return child;
    for (const auto& child : box->children())
        if (auto found = findNamed(child, name)) return found;
    return nullptr;
}

}  // namespace

CrossFireRoomMode::~CrossFireRoomMode() {
    if (blindClip && blindClip->parent()) blindClip->parent()->removeChild(blindClip);
}

void CrossFireRoomMode::stopAutoFight(FbSceneMediator&) {
    auto crossFire = rt::find<CrossFireProxy>();
    if (crossFire && crossFire->isAuto) rt::Facade::getInstance().send(EventConst::CROSS_FIRE_AUTO_RUN_STOP);
}

void CrossFireRoomMode::ownRoleMade(FbSceneMediator& scene, Role& own) {
    own.showCrossfireFlag();
    // No lastTime is known here, so the buff goes on with 0. An id of -1 means no buff and is
    // skipped.
    if (auto crossFire = rt::find<CrossFireProxy>(); crossFire && crossFire->buffID > 0)
        addRoleBuff(scene, own, crossFire->buffID);
}

void CrossFireRoomMode::otherRoleMade(FbSceneMediator& scene, Role& role, const GeneralVO& general) {
    role.showCrossfireFlag();
    if (fightOf(general).buffId > 0) addRoleBuff(scene, role, fightOf(general).buffId);
}

// Slot 0 is the fight flag that buff 6 sets in addRoleBuff; one carrier is enough, whichever side
// has it.
bool CrossFireRoomMode::meets(const Role& own, const Role& enemy) const {
    return enemy.roleStatesInCF[0] || own.roleStatesInCF[0];
}

void CrossFireRoomMode::inFight(FbSceneMediator& scene, bool fighting) {
    // The halo layer is hidden both when a fight starts and when it ends.
    scene.mHaloContainer()->setVisible(false);
    auto& facade = rt::Facade::getInstance();
    if (fighting) {
        facade.send(EventConst::HIDE_UI, std::string(PANEL));
        return;
    }
    auto panel = rt::find<BaseUIMediator>(PANEL);
    // Asked for only when the panel is not on the stage already, so a call outside a fight does
    // not open it again.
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
    GhostEffect::instance().destory();
    // Found by the name that trapEffect gave the sprite; the two must use the same constant.
    if (auto main = rt::find<MainMediator>()) main->removeEffectByName(GHOST_EFFECT);
    clearBuffs();
    removeMagic();
    // Without a record createMagic places nothing, so the next room does not show this room's
    // item.
    if (auto crossFire = rt::find<CrossFireProxy>()) crossFire->magicVO = nullptr;
}

void CrossFireRoomMode::built(FbSceneMediator& scene) {
    scene.createMagic();
    auto crossFire = rt::find<CrossFireProxy>();
    if (crossFire && crossFire->isAuto) rt::Facade::getInstance().send(EventConst::CROSS_FIRE_AUTO_RUN_START);
}

void CrossFireRoomMode::removeMagic() {
    // The pending report of the delayed kind is stopped first, so it cannot reach the proxy after
    // its item has gone.
    delay_.stop();
    if (magic_) magic_->removeSelf();
    magic_.reset();
}

void CrossFireRoomMode::createMagic(FbSceneMediator& scene) {
    // The old item goes before the record is checked, so a call without a record leaves the room
    // with no item.
    removeMagic();
    auto crossFire = rt::find<CrossFireProxy>();
    if (!crossFire || !crossFire->magicVO) return;
    magic_ = rt::make<Magic>();
    const MagicVOPtr vo = crossFire->magicVO;
    magic_->setPosition(vo->x, vo->y);
    // Only the first door counts: at x 600 the item is mirrored, at x 800 or more it keeps its
    // side, as it does in a room without doors.
    if (vo->type == MIRRORED_KIND && scene.roomVo && !scene.roomVo->doors.empty() &&
        scene.roomVo->doors.front()->x < MIRROR_DOOR_X)
        magic_->setScaleX(-1);
    // The tap callback is stored in the item itself; a shared pointer captured there would make
    // the item own itself and never be freed.
    std::weak_ptr<Magic> weak = magic_;
    FbSceneMediator* room = &scene;
    magic_->onBuilt = [this, room] { placeMagic(*room); };
    if (vo->type == Magic::TAPPED_KIND)
        magic_->onTap = [weak, room] {
            auto item = weak.lock();
            if (!item || item->isCheckingCollision) return;
            // The item's x is a room coordinate and myRoleMove takes one relative to the scrolled
            // view: an item at 1000 with the view scrolled by 300 gives 700. The item is checked
            // again on arrival, because it may have been removed or set off during the walk.
            room->myRoleMove(item->x() - room->scrollRect().x, item->y(), [weak] {
                auto arrived = weak.lock();
                if (!arrived || arrived->isCheckingCollision) return;
                // Marked before the report, so that neither another tap nor trapTest sends a
                // second one.
                arrived->isCheckingCollision = true;
                if (auto proxy = rt::find<CrossFireProxy>()) proxy->attacked();
            });
        };
    scene.roleContainer()->addChild(magic_);
    // Comes last, when the callbacks are set and the item is in its container, so that a build
    // started here finds onBuilt in place.
    magic_->setMagicVO(vo);
}

// Called from onBuilt, since the bounds are those of the built clip. The sizes are cut to whole
// numbers before halving: a clip 101 units wider than the stage goes to x 50.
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
    // With bounds starting at -10, an area at x 20 and an item at x 300, the box starts at 310.
    // The edges count as inside in the test below.
    box.x += area->x() + magic_->x();
    box.y += area->y() + magic_->y();
    const double x = scene.myRole->x(), y = scene.myRole->y();
    if (x < box.x || x > box.x + box.width || y < box.y || y > box.y + box.height) return;
    // Set before either way of reporting, so the following tests return early and one item reports
    // one hit, also during the delay.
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
    // The item can play only once its clip is built; the ghost part below does not depend on the
    // item.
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

// ---------------------------------------------------------------- buffs

void CrossFireRoomMode::attacked(FbSceneMediator& scene, const std::string& index2, int32_t magicID, int32_t lastTime) {
    auto role = scene.getRoleByIndex(index2);
    if (!role) return;
    addRoleBuff(scene, *role, magicID, lastTime);
    // The id is kept for later rooms only for the own role and only when the configuration knows
    // it; the actor gets the buff in either case.
    if (role == scene.myRole && GameConfigUtild::getMagicVO(magicID))
        if (auto crossFire = rt::find<CrossFireProxy>()) crossFire->buffID = magicID;
}

void CrossFireRoomMode::addRoleBuff(FbSceneMediator& scene, Role& role, int32_t magicID, int32_t lastTime) {
    const bool own = &role == scene.myRole.get();
    switch (magicID) {
    case 1: {
        const int usual = Role::BLACK_LAST_TIME;
        Role::BLACK_LAST_TIME = CF_BLACK_MS;
        role.setBlack();
        Role::BLACK_LAST_TIME = usual;
        freeze(role);
        break;
    }
    case 2:
        colour(role, 1, 2, 3, 0.8);
        freeze(role);
        break;
    case 3: freeze(role); break;
    case 4: {
        // The speed is halved before the clip is looked up, so the slowing holds even when the
        // library lacks the clip.
        role.speed = Role::SPEED / 2;
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(CF_SLOW_LIBRARY, CF_SLOW_CLIP));
        if (!clip) {
            rt::trace("CrossFireRoomMode:", CF_SLOW_LIBRARY, "has no", CF_SLOW_CLIP, "; the slow buff shows no clip");
            break;
        }
        auto player = rt::make<rt::ClipPlayer>(clip);
        player->setFrameRate(24);
        player->play("");
        role.addBuffEffect(player, 0, -100);
        break;
    }
    case 5: {
        // The blind buff of another player changes nothing on this screen; only the own role is
        // frozen and covered.
        if (!own) break;
        freeze(role);
        auto clip = rt::createSkin(CF_BLIND_LIBRARY, CF_BLIND_CLIP);
        if (!clip) {
            rt::trace("CrossFireRoomMode:", CF_BLIND_LIBRARY, "has no", CF_BLIND_CLIP,
                      "; the blind cover is not shown");
            break;
        }
        // A second blind hit replaces the cover; the old one must leave its parent before the
        // member is overwritten.
        if (blindClip && blindClip->parent()) blindClip->parent()->removeChild(blindClip);
        blindClip = clip;
        blindClip->setName("blind");
        // Rests the cover on its last frame; the lower bound of 1 keeps the frame number valid for
        // an empty clip.
        if (auto movie = std::dynamic_pointer_cast<rt::MovieClip>(blindClip))
            movie->gotoAndStop(std::max(1, movie->totalFrames()));
        if (auto main = rt::find<MainMediator>()) main->addInterActive(blindClip);
        auto text = std::dynamic_pointer_cast<rt::TextField>(findNamed(blindClip, "countDown_txt"));
        // The timer's callable may be copied per call: the count lives apart.
        auto left = std::make_shared<int>(std::max(0, lastTime));
        if (text) text->setText(std::to_string(*left));
        // With no time given the cover shows 0 and no countdown starts; it stays until the buff is
        // removed.
        if (*left == 0) break;
        cfInterval.stop();
        // A lastTime of 5 shows 5 now, then 4 down to 0 over five steps, and the timer stops
        // itself. The cover is not taken down here but by clearBuffs.
        cfInterval.every(CF_STEP_MS, [this, text, left] {
            *left = std::max(0, *left - 1);
            if (text) text->setText(std::to_string(*left));
            if (*left == 0) cfInterval.stop();
        });
        break;
    }
    case 6:
        colour(role, 5, 1, 1, 1);
        role.roleStatesInCF[0] = true;
        break;
    case 10:
        colour(role, 3, 3, 1, 1);
        role.roleStatesInCF[1] = true;
        // Other players' actors get the colour and the flag only; their walking is not made up
        // here.
        if (own) {
            role.stand();
            moveRandom(scene);
        }
        break;
    case 13:
        // Fast and hidden; the mode draws the ghost trail.
        role.speed = Role::SPEED * 1.5;
        role.setVisible(false);
        break;
    default: break;
    }
    // The cases end in break and not in return, so that this runs for each id: 3 and 4 play the
    // item and 13 starts the ghost trail.
    trapEffect(scene, role, magicID);
}

void CrossFireRoomMode::moveRandom(FbSceneMediator& scene) {
    FbSceneMediator* room = &scene;
    // Picks a point 100 to 400 units to the left or right and up to 100 above or below. From
    // (1000, 300), draws of 0.2, 0.5 and 0.5 give the left side, 250 units and no height change,
    // so (750, 300). A point that cannot be walked on is dropped, not drawn again, and still uses
    // up its step.
    auto walk = [room] {
        const auto& myRole = room->myRole;
        if (!myRole) return;
        auto& random = rt::Runtime::get();
        const double side = random.randomUnit() < 0.5 ? -1 : 1;
        const double x = myRole->x() + side * (100 + random.randomUnit() * 300);
        const double y = myRole->y() + (random.randomUnit() * 200 - 100);
        if (!room->walkable(x, y)) return;
        room->myRoleMove(x - room->scrollRect().x, y);
    };
    walk();
    // Shared so that copies of the timer's callable count down together; the first walk above is
    // not part of the count.
    auto left = std::make_shared<int>(CF_RANDOM_WALKS);
    cfInterval.stop();
    cfInterval.every(CF_STEP_MS, [this, walk, left] {
        walk();
        if (--*left <= 0) cfInterval.stop();
    });
}

void CrossFireRoomMode::removeRoleBuff(FbSceneMediator& scene, const std::string& index2) {
    auto role = scene.getRoleByIndex(index2);
    if (!role) return;
    const bool own = role == scene.myRole;
    auto crossFire = rt::find<CrossFireProxy>();
    if (own && crossFire) crossFire->buffID = -1;
    // Only the freeze is lifted; an actor that is in some other state by now keeps it. This comes
    // before the auto-run is started again, so that the run finds the actor free to act.
    if (role->state == FbSceneMediator::OUT_OF_ACTION) role->state = 0;
    if (crossFire && crossFire->isAuto) rt::Facade::getInstance().send(EventConst::CROSS_FIRE_AUTO_RUN_START);
    role->setColorTransform(rt::ColorTransform{});
    role->speed = Role::SPEED;
    role->setVisible(true);
    role->roleStatesInCF = {false, false};
    // The timer and the cover belong to the own role, so the end of another player's buff must
    // leave them running.
    if (own) clearBuffs();
    role->removeBuffEffect();
    role->removeBlack();
    trapEffectsEnded(scene, *role);
    // Clears the id in the player's record as well, otherwise otherRoleMade would put the ended
    // buff on the actor when it is made again.
    if (role->role()) fightOf(*role->role()).buffId = -1;
}

void CrossFireRoomMode::clearBuffs() {
    cfInterval.stop();
    if (blindClip && blindClip->parent()) {
        if (auto main = rt::find<MainMediator>()) main->removeInterActive(blindClip);
        // The parent is asked again because removeInterActive may have detached the clip already;
        // without a main mediator this line is what takes it off.
        if (blindClip->parent()) blindClip->parent()->removeChild(blindClip);
    }
    blindClip.reset();
}
GAME_ROOM_MODE(CrossFireRoomMode)
