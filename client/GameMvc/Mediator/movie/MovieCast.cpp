// The cast of the movie player (MovieActionMediator): actors, walks, frame
// steps, depth order, anchoring and the tap target of `click` steps.
#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "tool/EffectUtils.h"
#include "tool/SceneTool.h"
#include "view/newScene/Role.h"

namespace {

constexpr const char* BASE_IMAGE = "commBase1";

// Facing is the horizontal scale of the skin, 1 or -1 while walking, and does nothing while there
// is no skin. walk() changes size on the actor itself, so the two do not overwrite each other.
void setFacing(Role& actor, double facing) {
    if (actor.skin()) actor.skin()->setScaleX(facing);
}

}  // namespace

std::shared_ptr<Role> MovieActionMediator::createRole(const GeneralVOPtr& record) {
    if (!record) return nullptr;
    // A stored skin id of 0 marks a record that stands for the player's own general.
    const bool own = lookOf(*record).storedSkinId() == 0;
    if (own) {
        auto generals = rt::find<GeneralInfosProxy>();
        if (auto self = generals ? generals->selfGeneral() : nullptr) {
            // The player's data is written into the record itself, so later readers of the record
            // see it too. A name given by the script is kept.
            if (coreOf(*record).name.empty()) coreOf(*record).name = coreOf(*self).name;
            lookOf(*record).setSkinId(skinIdOf(*self));
            fightOf(*record).vocation = fightOf(*self).vocation;
            lookOf(*record).setQuality(lookOf(*self).quality());
        }
    }
    // Must follow the block above, since the figure path is built from the record's skin id, which
    // may just have been filled in.
    auto actor =
        Role::create<Role>(SceneTool::guideFigurePath(placeOf(*record).dir + std::to_string(skinIdOf(*record))), record,
                           true, BASE_IMAGE, false);
    if (own) actor->setRoleText(colorNameOf(*record));
    actor->setVisible(placeOf(*record).visible);
    actor->isGlow = placeOf(*record).isGlow;
    actor->setMouseEnabled(placeOf(*record).mouseEnabled);
    actor->setMouseChildren(placeOf(*record).mouseEnabled);
    if (roleLayer) roleLayer->addChild(actor);
    roles.push_back(actor);
    // Set before alignRole(), so that a `right` or `bottom` distance wins over the plain
    // coordinates.
    actor->setPosition(placeOf(*record).x, placeOf(*record).y);
    setFacing(*actor, placeOf(*record).scaleX);
    addRole(actor);
    alignRole();
    return actor;
}

// Adding a child that is already there moves it to the end of the list, which is the top.
void MovieActionMediator::addRole(const std::shared_ptr<Role>& actor) {
    if (actor && roleLayer) roleLayer->addChild(actor);
}

// The same capped measure as in layout(): a stage of 1400 by 400 gives 1250 by 400.
std::pair<double, double> MovieActionMediator::boxSize() const {
    rt::Stage* st = component_ && component_->stage() ? component_->stage() : GameConst::stage;
    const double screenW = st ? st->stageWidth() : GameConst::BASE_STAGE_WIDTH;
    const double screenH = st ? st->stageHeight() : GameConst::BASE_STAGE_HEIGHT;
    return {screenW < W ? screenW : W, screenH < H ? screenH : H};
}

// Covers the whole cast at every new actor and every layout(), so an anchored actor returns to its
// edge distance even if it has moved since.
void MovieActionMediator::alignRole() {
    const auto [boxW, boxH] = boxSize();
    for (const auto& actor : roles) {
        const auto& record = actor->role();
        if (!record) continue;
        // NaN means no distance was given; 0 is a real value and puts the actor on the edge. A
        // `right` of 200 in a box 1000 wide gives x 800.
        if (!std::isnan(placeOf(*record).right)) actor->setX(boxW - placeOf(*record).right);
        if (!std::isnan(placeOf(*record).bottom)) actor->setY(boxH - placeOf(*record).bottom);
    }
}

void MovieActionMediator::sortRoleLevel() {
    if (!roleLayer) return;
    std::vector<std::shared_ptr<Role>> order;
    for (const auto& actor : roles) {
        if (actor->parent() == roleLayer.get()) order.push_back(actor);
    }
    // Stable, so actors at the same y keep their creation order and do not swap places from one
    // sort to the next.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    // Going upwards, each move settles index i and leaves the ones below it untouched.
    for (size_t i = 0; i < order.size(); ++i) roleLayer->setChildIndex(order[i].get(), static_cast<int>(i));
}

// The index is the id in the actor's record, not a child index. The outer loop follows the drawing
// order: of two actors numbered 3 at y 200 and 300, the one at 200 is found after a sort.
std::shared_ptr<Role> MovieActionMediator::roleByIndex(int32_t index) const {
    if (!roleLayer) return nullptr;
    for (int i = 0; i < roleLayer->numChildren(); ++i) {
        auto child = roleLayer->getChildAt(i);
        for (const auto& actor : roles) {
            if (actor == child && actor->role() && coreOf(*actor->role()).id == index) return actor;
        }
    }
    return nullptr;
}

void MovieActionMediator::setSence(const std::shared_ptr<rt::DisplayObject>& background) {
    if (background && bgLayer) bgLayer->addChild(background);
}

void MovieActionMediator::waitForScene(std::function<bool()> attempt, std::function<void()> giveUp) {
    // There is one wait at a time; a new one drops the old without calling its giveUp.
    sceneWaitTimer_.stop();
    if (attempt()) return;
    // Starts at 1 because the attempt above counts. The limit of 600 is thus reached on the 599th
    // tick, after 59.9 seconds.
    auto tries = std::make_shared<int>(1);
    sceneWaitTimer_.every(SCENE_WAIT_MS, [this, tries, attempt = std::move(attempt), giveUp = std::move(giveUp)] {
        if (attempt()) {
            sceneWaitTimer_.stop();
            return;
        }
        if (++*tries < SCENE_WAIT_TRIES) return;
        // Stopped first, so giveUp may begin another wait without having it cancelled here.
        sceneWaitTimer_.stop();
        giveUp();
    });
}

// ---- the steps on actors

void MovieActionMediator::moveStep(const MovieActionVOPtr& step) {
    auto actor = roleByIndex(step->index);
    if (!actor) {
        rt::trace("MovieActionMediator: no actor", step->index, "for the", step->type, "step; it ends at once");
        reportStepOver();
        return;
    }
    // A negative target means none. The target's position, cut to whole units, replaces the one in
    // the step; if no such actor exists, the step's own coordinates stand.
    if (step->target >= 0) {
        if (auto target = roleByIndex(step->target)) {
            step->posX = static_cast<int32_t>(target->x());
            step->posY = static_cast<int32_t>(target->y());
        }
    }
    // The position 0, 0 means no movement: the actor just turns on the spot.
    if (step->posX == 0 && step->posY == 0) {
        setFacing(*actor, step->sacle);
        reportStepOver();
        return;
    }
    // Moving actors change their y, so the drawing order has to be refreshed while they do.
    startDepthTimer();
    if (!step->action) {
        actor->setPosition(step->posX, step->posY);
        setFacing(*actor, step->sacle);
        // With `next` set the movie does not wait for this step, so no end is reported.
        if (!step->next) reportStepOver();
        return;
    }
    walk(actor, step, step->posX, step->posY);
}

void MovieActionMediator::walk(const std::shared_ptr<Role>& actor, const MovieActionVOPtr& step, double tx, double ty) {
    // An actor has one walk at most; a new one replaces the old, which then reports nothing.
    stopWalk(actor.get());
    if (step->movie) actor->run();
    const double speed = actor->speed;
    const double distance = std::hypot(tx - actor->x(), ty - actor->y());
    // Whole ticks, rounded down: a distance of 100 at speed 6 gives 16.
    const int ticks = speed > 0 ? static_cast<int>(distance / speed) : 0;
    const double size = actor->scaleX();
    // The size change is spread evenly over the walk: from 1 to 1.5 in 16 ticks is 0.03125 a tick.
    // It is 0 when the size already fits or the walk is shorter than one tick.
    const double grow = step->tweenScale != size && ticks > 0 ? (step->tweenScale - size) / ticks : 0;
    const uint64_t serial = stepSerial_;
    // Weak, so a pending walk does not keep a removed actor alive.
    std::weak_ptr<Role> weak = actor;
    walks_[actor.get()].every(WALK_MS, [this, weak, step, tx, ty, grow, serial] {
        auto a = weak.lock();
        if (!a) return;
        const double dx = tx - a->x(), dy = ty - a->y();
        const double d = std::hypot(dx, dy);
        const double s = a->speed;
        // Moves one speed length along the straight line while at least that much remains. At
        // distance 100 and speed 6 the actor covers 96, and the last 4 units are not walked. The
        // second test avoids dividing by zero when it already stands on the target.
        if (d >= s && d > 0) {
            a->setPosition(a->x() + dx / d * s, a->y() + dy / d * s);
            a->setScaleX(a->scaleX() + grow);
            a->setScaleY(a->scaleY() + grow);
            const double left = tx - a->x();
            // Turns towards the remaining horizontal way. Within 1 unit the facing is kept, so a
            // nearly vertical walk does not flip back and forth; a walk that changes size keeps
            // its facing until it arrives.
            if (grow == 0 && left > 1) setFacing(*a, 1);
            if (grow == 0 && left < -1) setFacing(*a, -1);
            return;
        }
        setFacing(*a, step->sacle);
        a->stand();
        stopWalk(a.get());
        // Comes after stopWalk(), because the report may start a new walk for the same actor,
        // which a later erase would remove. The serial and curStep_ tests drop the report once
        // another step has started or the movie was hidden.
        if (!step->next && serial == stepSerial_ && curStep_) reportStepOver();
    });
}

// The walk's own tick may end it: its scope goes, and the tick runs on from
// the runtime's copy.
void MovieActionMediator::stopWalk(const Role* actor) { walks_.erase(actor); }

void MovieActionMediator::frameStep(const MovieActionVOPtr& step) {
    auto actor = roleByIndex(step->index);
    if (!actor) {
        rt::trace("MovieActionMediator: no actor", step->index, "for the frame step; it ends at once");
        reportStepOver();
        return;
    }
    auto clip = actor->g_skin;
    const std::string& label = step->lable;
    if (!clip || !clip->parent() || !clip->hasLabel(label)) {
        rt::trace("MovieActionMediator: actor", step->index, "shows no sheet with the label", label,
                  "; the frame step ends at once");
        reportStepOver();
        return;
    }
    // The listener is attached before the label starts playing, so its end cannot be missed. With
    // `next` set nobody waits for the end and none is attached.
    if (!step->next) {
        const uint64_t serial = stepSerial_;
        // The listener needs its own id to remove itself, but listen() returns it only after the
        // callback is made; the shared value closes that gap.
        auto id = std::make_shared<rt::ListenerId>(0);
        std::weak_ptr<rt::BitmapClip> weak = clip;
        *id = frameListeners_.listen(*clip, rt::LabelEvent::LABEL_END, [this, serial, weak, id](rt::Event&) {
            // Removed at the first label end, whichever step is current, so one frame step reports
            // at most once.
            if (auto c = weak.lock()) c->removeEventListener(*id);
            if (serial == stepSerial_ && curStep_) reportStepOver();
        });
    }
    // These four labels go through the actor's own methods, which are not given the step's
    // frameRate and repeat; other labels use both.
    if (label == Role::FRAME_LABEL_die) actor->die();
    else if (label == Role::FRAME_LABEL_attack) actor->attack();
    else if (label == Role::FRAME_LABEL_skillAttack) actor->skillAttack();
    else if (label == Role::FRAME_LABEL_hurt) actor->hurt();
    else actor->playLabel(step->frameRate, label, step->repeat);
}

void MovieActionMediator::startDepthTimer() {
    // A running timer is left alone, so moves started in quick succession cannot keep pushing the
    // next sort back.
    if (depthTimer_.running()) return;
    depthTimer_.every(DEPTH_MS, [this] { sortRoleLevel(); });
}

void MovieActionMediator::stopDepthTimer() { depthTimer_.stop(); }

void MovieActionMediator::highlight(const std::shared_ptr<Role>& actor, bool on) {
    if (!actor) return;
    if (auto skin = actor->skin()) {
        skin->setButtonMode(on);
        skin->setUseHandCursor(on);
        if (on) EffectUtils::startFlicker(skin);
        else EffectUtils::stopFlicker(skin);
    }
    // Remembered so that clearCast() can undo the highlight when the cast goes away before the
    // tap.
    flickering_ = on ? actor : nullptr;
    if (!clickHand) return;
    auto* clip = dynamic_cast<rt::MovieClip*>(clickHand.get());
    if (on) {
        // Placed once at the actor's upper end: y 400 with a height of 120 gives 280. It does not
        // follow an actor that moves afterwards.
        clickHand->setPosition(actor->x(), actor->y() - actor->height());
        clickHand->setVisible(true);
        if (clip) clip->play();
    } else {
        clickHand->setVisible(false);
        if (clip) clip->gotoAndStop(1);
    }
}

// Climbs from the tapped object through its parents, so a tap on a part inside an actor counts as
// a tap on that actor. Null when the way up meets none of the cast.
std::shared_ptr<Role> MovieActionMediator::actorOf(rt::Event& e) const {
    for (auto* at = dynamic_cast<rt::DisplayObject*>(e.target()); at; at = at->parent()) {
        for (const auto& actor : roles) {
            if (actor.get() == at) return actor;
        }
    }
    return nullptr;
}

// The order matters: walks_ is keyed by plain pointers and is emptied before the actors are
// released, and the frame listeners go so that no late label end arrives.
void MovieActionMediator::clearCast() {
    walks_.clear();
    stopDepthTimer();
    sceneWaitTimer_.stop();
    frameListeners_.clear();
    // Done while the actor still has its skin; this also hides the click hand and rewinds it.
    if (flickering_) highlight(flickering_, false);
    for (const auto& actor : roles) actor->removeSelf();
    roles.clear();
    speaking_ = false;
}
