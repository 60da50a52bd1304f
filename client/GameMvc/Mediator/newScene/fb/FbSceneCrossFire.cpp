// The room scene's cross-fire buffs (room type 20): a trap hit reported by
// the server shows its buff on the hit player's actor, and the end of the
// buff restores the actor. The own role has one cross-fire timer
// (cfInterval): the blind countdown or the random walking.
//
// The black silhouette of buff 1 lasts CF_BLACK_MS for the hit actor only:
// the shared black time is raised just for that actor's setBlack and put
// back at once, so a silhouette that another actor takes meanwhile (a mount
// take-off) keeps its usual length.
#include <cmath>
#include <memory>
#include <string>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "VO/GeneralFight.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

void colour(Role& role, double r, double g, double b, double a) {
    rt::ColorTransform ct;
    ct.redMultiplier = r;
    ct.greenMultiplier = g;
    ct.blueMultiplier = b;
    ct.alphaMultiplier = a;
    role.setColorTransform(ct);
}

// Stands the role first and sets the state after, so the role ends out of action whatever stand()
// does to the state. removeRolebuff looks for this state to set the role free again.
void freeze(Role& role) {
    role.stand();
    role.state = FbSceneMediator::OUT_OF_ACTION;
}

// Looks for a named child at any depth. Direct children are asked by name first, then each child's
// own subtree in order. The root itself is not compared, and a root that is no container gives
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

void FbSceneMediator::attacked(const std::string& index2, int32_t magicID, int32_t lastTime) {
    auto role = getRoleByIndex(index2);
    if (!role) return;
    // The buff is shown for whichever role was hit, but buffID is written for the own role alone,
    // and just when GameConfigUtild knows the magic id.
    addRoleBuff(*role, magicID, lastTime);
    if (role == myRole && GameConfigUtild::getMagicVO(magicID))
        if (auto crossFire = rt::find<CrossFireProxy>()) crossFire->buffID = magicID;
}

void FbSceneMediator::addRoleBuff(Role& role, int32_t magicID, int32_t lastTime) {
    const bool own = &role == myRole.get();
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
        // The speed is set from the constant Role::SPEED, not from the current speed, so a second
        // slow hit does not halve it again. It also stays halved when the clip is missing.
        role.speed = Role::SPEED / 2;
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(CF_SLOW_LIBRARY, CF_SLOW_CLIP));
        if (!clip) {
            rt::trace(getMediatorName() + ":", CF_SLOW_LIBRARY, "has no", CF_SLOW_CLIP,
                      "; the slow buff shows no clip");
            break;
        }
        auto player = rt::make<rt::ClipPlayer>(clip);
        player->setFrameRate(24);
        player->play("");
        role.addBuffEffect(player, 0, -100);
        break;
    }
    case 5: {
        // Blindness covers the local player's view, so another role hit by it is neither frozen
        // nor covered here. The break still reaches the mode's trapEffect below.
        if (!own) break;
        freeze(role);
        auto clip = rt::createSkin(CF_BLIND_LIBRARY, CF_BLIND_CLIP);
        if (!clip) {
            rt::trace(getMediatorName() + ":", CF_BLIND_LIBRARY, "has no", CF_BLIND_CLIP,
                      "; the blind cover is not shown");
            break;
        }
        // A second blind hit replaces the cover: the old clip is detached before blindClip takes
        // the new one, or it would stay on the display list with nothing here pointing to it.
        if (blindClip && blindClip->parent()) blindClip->parent()->removeChild(blindClip);
        blindClip = clip;
        blindClip->setName("blind");
        if (auto movie = std::dynamic_pointer_cast<rt::MovieClip>(blindClip))
            movie->gotoAndStop(std::max(1, movie->totalFrames()));
        if (auto main = rt::find<MainMediator>()) main->addInterActive(blindClip);
        auto text = std::dynamic_pointer_cast<rt::TextField>(findNamed(blindClip, "countDown_txt"));
        // The timer's callable may be copied per call: the count lives apart.
        auto left = std::make_shared<int>(std::max(0, lastTime));
        if (text) text->setText(std::to_string(*left));
        // A time of zero or less shows 0 and starts no timer. With 3 the text shows 3 at once,
        // then 2, 1 and 0, and the third step stops the timer. The countdown does not take the
        // cover away; clearCrossFire does that.
        if (*left == 0) break;
        cfInterval.start(CF_STEP_MS, [this, text, left] {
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
        if (own) {
            role.stand();
            moveRandom();
        }
        break;
    case 13:
        // Fast and hidden; the mode draws the ghost trail.
        role.speed = Role::SPEED * 1.5;
        role.setVisible(false);
        break;
    default: break;
    }
    // Runs for ids without a case too, and after the early breaks above, so the mode hears of each
    // trap that reaches this method.
    mode().trapEffect(*this, role, magicID);
}

void FbSceneMediator::moveRandom() {
    auto walk = [this] {
        if (!myRole) return;
        auto& random = rt::Runtime::get();
        const double side = random.randomUnit() < 0.5 ? -1 : 1;
        // The target lies 100 to 400 to one side and at most 100 up or down. With side -1 and
        // draws of 0.5 and 0.25, that is 250 to the left and 50 up. A target that is not walkable
        // skips this walk without another draw.
        const double x = myRole->x() + side * (100 + random.randomUnit() * 300);
        const double y = myRole->y() + (random.randomUnit() * 200 - 100);
        if (!walkable(x, y)) return;
        myRoleMove(x - scrollRect().x, y);
    };
    walk();
    // The first walk has already been made above, so CF_RANDOM_WALKS counts the timed ones that
    // follow it. The count is shared through a pointer for the same reason as the blind countdown.
    auto left = std::make_shared<int>(CF_RANDOM_WALKS);
    cfInterval.start(CF_STEP_MS, [this, walk, left] {
        walk();
        if (--*left <= 0) cfInterval.stop();
    });
}

// Undoes the effects of addRoleBuff together, without asking which buff ended. A new buff that
// changes something else on the role needs its undo here as well.
void FbSceneMediator::removeRolebuff(const std::string& index2) {
    auto role = getRoleByIndex(index2);
    if (!role) return;
    const bool own = role == myRole;
    auto crossFire = rt::find<CrossFireProxy>();
    if (own && crossFire) crossFire->buffID = -1;
    // Just the frozen state is lifted; a role in another state keeps it.
    if (role->state == OUT_OF_ACTION) role->state = 0;
    if (crossFire && crossFire->isAuto) send(EventConst::CROSS_FIRE_AUTO_RUN_START);
    role->setColorTransform(rt::ColorTransform{});
    role->speed = Role::SPEED;
    role->setVisible(true);
    role->roleStatesInCF = {false, false};
    // The timer and the blind cover belong to the own role, so the end of another role's buff must
    // leave them running.
    if (own) clearCrossFire();
    role->removeBuffEffect();
    role->removeBlack();
    mode().trapEffectsEnded(*this, *role);
    if (role->role()) fightOf(*role->role()).buffId = -1;
}

void FbSceneMediator::clearCrossFire() {
    cfInterval.stop();
    if (blindClip && blindClip->parent()) {
        if (auto main = rt::find<MainMediator>()) main->removeInterActive(blindClip);
        // The parent is asked again because removeInterActive may already have detached the clip,
        // and because without a MainMediator nothing has detached it yet.
        if (blindClip->parent()) blindClip->parent()->removeChild(blindClip);
    }
    blindClip.reset();
}
