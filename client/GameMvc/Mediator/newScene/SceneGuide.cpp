// The tutorial's hooks of the scene base: the same in the city and the field.
#include <algorithm>
#include <cmath>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "rt/tween/Easing.h"
#include "tool/EffectUtils.h"
#include "tool/SceneTool.h"

// An empty index stands for the player's own figure. The result can be null in both cases, so
// callers test it.
std::shared_ptr<Role> BaseSceneMediator::figure(const std::string& index) const {
    return index.empty() ? myRole : getRoleByIndex(index);
}

void BaseSceneMediator::moveRoleByIndex(const std::string& index, int x, int y, bool autoOver) {
    auto actor = figure(index);
    if (!actor) return;
    // The callback captures only the flag and fetches the facade when it runs, so it does not
    // depend on this mediator still existing. The mask is lifted on arrival either way; autoOver
    // decides only whether the step ends too.
    auto arrived = [autoOver] {
        auto& f = rt::Facade::getInstance();
        f.send(EventConst::HIDE_MASK);
        if (autoOver) f.send(EventConst::STEP_OVER);
    };
    // A walk that cannot start calls nothing; one within a step arrives at
    // once.
    actor->readyMove(x, y, actor == myRole, arrived);
}

void BaseSceneMediator::moveScreen(int x) {
    if (!camera_) return;
    // The running tween is stopped before the position is read; otherwise two tweens would write
    // the same x, and the new one would start from a value still changing.
    cameraTween_.kill();
    const double from = scrollRect().x;
    // The time grows with the distance up to CAMERA_MAX_SECONDS; beyond that the camera moves
    // faster instead of longer.
    const double seconds = std::min(std::abs(x - from) / CAMERA_SPEED, CAMERA_MAX_SECONDS);
    auto setX = [this](double v) {
        // The whole rectangle is read back and only x replaced, so its y and size survive each
        // tween step.
        rt::Rect r = scrollRect();
        r.x = v;
        if (camera_) camera_->setScrollRect(r);
    };
    cameraTween_ = rt::Tween::to(camera_, seconds,
                                 {rt::TweenProperty::custom(
                                     "cameraX", x, [this] { return scrollRect().x; }, setX)},
                                 {.ease = rt::ease::linear});
}

std::shared_ptr<Role> BaseSceneMediator::addRoleToScene(const GeneralVOPtr& record, const std::string& skin, int x,
                                                        int y) {
    auto actor = Role::create<Role>(SceneTool::guideFigurePath(skin), record);
    if (record) {
        actor->setVisible(placeOf(*record).visible);
        actor->isGlow = placeOf(*record).isGlow;
        // A scaleX of 0 in the record means no scale was given; applying it would flatten the
        // figure to nothing.
        if (placeOf(*record).scaleX != 0 && actor->skin()) actor->skin()->setScaleX(placeOf(*record).scaleX);
    }
    equip(*actor);
    roleContainer_->addChild(actor);
    roles.push_back(actor);
    actor->setPosition(x, y);
    return actor;
}

void BaseSceneMediator::removeRoleFromScene(const std::string& index) {
    auto actor = getRoleByIndex(index);
    if (!actor) return;
    // The cast gives std::erase the list's element type to compare with. The local pointer keeps
    // the figure alive for the calls that follow.
    std::erase(roles, std::static_pointer_cast<rt::DisplayObject>(actor));
    actor->removeSelf();
    if (actor->parent()) actor->parent()->removeChild(actor);
}

void BaseSceneMediator::playOnSheet(Role& actor, const PendingPlay& play) {
    auto clip = actor.g_skin;
    if (play.listen) {
        // The listener must know its own id to remove itself, but the id exists only once
        // addEventListener has returned, hence the shared slot. The clip is held weakly because it
        // owns the listener, and a strong pointer would keep it alive in a cycle.
        auto id = std::make_shared<rt::ListenerId>(0);
        std::weak_ptr<rt::BitmapClip> weak = clip;
        *id = clip->addEventListener(rt::LabelEvent::LABEL_END, [weak, id](rt::Event&) {
            if (auto c = weak.lock()) c->removeEventListener(*id);
            rt::Facade::getInstance().send(EventConst::STEP_OVER);
        });
    }
    clip->setFrameRate(play.frameRate);
    clip->play(play.label, play.repeat);
}

void BaseSceneMediator::rolePlayFrame(const std::string& index, const std::string& label, int repeat, int frameRate,
                                      bool listen) {
    auto actor = figure(index);
    if (!actor) return;
    PendingPlay play{actor, label, repeat, frameRate, listen};
    // At most one play waits per figure. If "a" is waiting for the sheet and "b" is asked for, "a"
    // is dropped and only "b" runs.
    std::erase_if(pendingPlays_, [&](const PendingPlay& p) { return p.actor.lock() == actor; });
    if (actor->g_skin) {
        playOnSheet(*actor, play);
        return;
    }
    pendingPlays_.push_back(std::move(play));
}

void BaseSceneMediator::playWaiting() {
    // Played plays leave the list before they run, so a report that asks
    // for another play finds the list as it is.
    std::vector<PendingPlay> ready;
    std::erase_if(pendingPlays_, [&](const PendingPlay& p) {
        auto actor = p.actor.lock();
        // A play whose figure is gone is dropped without running, so it sends no STEP_OVER even if
        // it was to be listened to.
        if (!actor || actor->removed()) return true;
        // The sheet is not there yet, so the play stays for a later call.
        if (!actor->g_skin) return false;
        ready.push_back(p);
        return true;
    });
    for (const auto& play : ready)
        if (auto actor = play.actor.lock()) playOnSheet(*actor, play);
}

void BaseSceneMediator::blackMyRole() {
    if (myRole) myRole->setBlack();
}

std::shared_ptr<Role> BaseSceneMediator::sceneRoleAddClick(const std::string& index, int delay, int offsetX,
                                                           int offsetY) {
    if (index.empty()) return nullptr;
    auto actor = getRoleByIndex(index);
    if (!actor) return nullptr;
    actor->setButtonMode(true);
    EffectUtils::startFlicker(actor);
    // The figure would otherwise hold itself through its own click listener.
    std::weak_ptr<Role> weak = actor;
    auto id = std::make_shared<rt::ListenerId>(0);
    *id = actor->addEventListener(rt::MouseEvent::CLICK, [this, weak, id, delay, offsetX, offsetY](rt::Event&) {
        auto target = weak.lock();
        if (!target) return;
        target->removeEventListener(*id);
        EffectUtils::stopFlicker(target);
        target->setButtonMode(false);
        if (!myRole) return;
        // An offset of 0 selects the default approach distance on that axis, so the walk ends
        // beside the target and not on it.
        const double x = target->x() + (offsetX == 0 ? APPROACH_X : offsetX);
        const double y = target->y() + (offsetY == 0 ? APPROACH_Y : offsetY);
        myRole->readyMove(x, y, true, [delay] {
            auto& f = rt::Facade::getInstance();
            // Besides skipping the progress bar, this keeps negative delays from the unsigned cast
            // below, where -1 would become 4294967295.
            if (delay <= 0) {
                f.send(EventConst::STEP_OVER);
                return;
            }
            f.send(EventConst::START_PROGRESS,
                   ProgressBody{uint32_t(delay), [] { rt::Facade::getInstance().send(EventConst::STEP_OVER); }});
        });
    });
    return actor;
}

void BaseSceneMediator::sceneRoleVisible(const std::string& index, bool visible) {
    if (auto actor = figure(index)) actor->setVisible(visible);
}

void BaseSceneMediator::sceneRoleTalk(const std::string& index, const std::string& text) {
    auto actor = figure(index);
    if (!actor) return;
    if (text.empty()) actor->hideTalk();
    else actor->talk(text);
}
