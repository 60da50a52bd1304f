/*
 * Plays the visible side of a tutorial step: it finds the control, covers the rest of the stage,
 * points an arrow and waits for the tap or notification that ends the step. A step enters through
 * startStep1, which keeps it in taskGuide_ and hands it to playStudyStep. When a step ends, its
 * marks come down first and advance then asks TaskGuideProxy for the next one, which may draw new
 * marks at once. setComponent has to come before init, because the arrow, the hints and the
 * blocker all live on that layer.
 */
#include "GameMvc/Mediator/StudyMediator.h"

#include <algorithm>
#include "GameMvc/Mediator/StudyStepSeam.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/SceneGuideHooks.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/PlayerValues.h"
#include "VO/TalkVO.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/EffectUtils.h"
#include "tool/IosTool.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/guide/GuideArrowComponent.h"
#include "view/guide/GuideTipEffectUtil.h"
#include "xmlUtils/VipXmlUtild.h"

// Listeners a step put on one control.
struct StudyMediator::Attached {
    // The weak pointer tells whether the control still lives and the raw address identifies it.
    // Both are needed, since a new object can be given the address of a destroyed one.
    std::weak_ptr<rt::DisplayObject> control;
    const rt::DisplayObject* address = nullptr;
    rt::ListenerScope scope;
};

namespace {

// A stage size of 0 counts as not yet known and falls back to the base size, so the blocker and
// the reward button never work with a zero width.
double stageWidth() { return GameConst::STAGE_WIDTH ? GameConst::STAGE_WIDTH : GameConst::BASE_STAGE_WIDTH; }
double stageHeight() { return GameConst::STAGE_HEIGHT ? GameConst::STAGE_HEIGHT : GameConst::BASE_STAGE_HEIGHT; }

// The object is the control or lies inside it.
bool within(const rt::DisplayObject* object, const rt::DisplayObject* control) {
    // Climbs from the object through its parents. A null object, such as an event target that is
    // no display object, ends the loop at once and counts as outside.
    for (; object; object = object->parent())
        if (object == control) return true;
    return false;
}

// The box moved by the step's offsets.
rt::Rect moved(const rt::Rect& box, const YoungGuideVO& step) {
    return {box.x + step.offsetX, box.y + step.offsetY, box.width, box.height};
}

// On the stage and visible with all its parents.
bool shown(const rt::DisplayObject& object) {
    if (!object.stage()) return false;
    // One hidden ancestor is enough to hide the object, so its own flag alone would not do.
    for (const rt::DisplayObject* d = &object; d; d = d->parent())
        if (!d->visible()) return false;
    return true;
}

// Hints are drawn over or near the control they point to. Both flags are needed: the first covers
// the object itself, the second its children, and a tap must reach the control below.
void takesNoTaps(rt::DisplayObject& object) {
    if (auto* touch = dynamic_cast<rt::InteractiveObject*>(&object)) touch->setMouseEnabled(false);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&object)) box->setMouseChildren(false);
}

// The line of the dialogue box a talk step shows.
TalkVOPtr talkLine(const YoungGuideVO& step) {
    auto line = std::make_shared<TalkVO>();
    line->talk = step.talk;
    line->name = step.name;
    line->align = step.align;
    line->roleImg = int32_t(step.roleImg);
    line->xScale = step.xScale;
    line->select = step.select;
    return line;
}

}  // namespace

StudyMediator::StudyMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

StudyMediator::~StudyMediator() = default;

void StudyMediator::setComponent(std::shared_ptr<rt::Sprite> layer) {
    component_ = std::move(layer);
    setViewComponent(component_);
    // The stage is remembered so that stage() still has an answer when the layer is later taken
    // off it.
    stage_ = component_ ? component_->stage() : nullptr;
}

rt::Stage* StudyMediator::stage() const {
    // The layer's present stage wins over the remembered one, and GameConst::stage is the last
    // resort. The result can still be null, which watchStage checks.
    if (component_ && component_->stage()) return component_->stage();
    return stage_ ? stage_ : GameConst::stage;
}

std::shared_ptr<TaskGuideProxy> StudyMediator::guide() const { return rt::find<TaskGuideProxy>(); }

void StudyMediator::init() {
    // Without a layer nothing is marked as done, so init can be called again after setComponent.
    // Once built, further calls change nothing.
    if (initialized_ || !component_) return;
    initialized_ = true;
    // An empty sprite replaces a missing skin, because the code below dereferences the result
    // without a null check.
    auto skin = [](const char* name) -> std::shared_ptr<rt::DisplayObject> {
        if (auto made = rt::createSkin(LIBRARY, name)) return made;
        rt::trace("StudyMediator: no", name, "in", LIBRARY, "; an empty one stands in");
        return rt::make<rt::Sprite>();
    };
    container = rt::make<rt::Sprite>();
    container->setName("container");
    // The order of the addChild calls is the stacking order: step clips lie at the bottom, then
    // the arrow, then the drag hints, with the reward button on top.
    component_->addChild(container);
    guideArrow = GuideArrowComponent::create();
    if (!guideArrow) guideArrow = GuideArrowComponent::create(rt::make<rt::Sprite>());
    takesNoTaps(*guideArrow);
    guideArrow->setVisible(false);
    component_->addChild(guideArrow);
    formatArrow1 = skin(FORMAT_ARROW1);
    formatArrow2 = skin(FORMAT_ARROW2);
    mouseMC = skin(MOUSE_MC);
    for (const auto& hint : {formatArrow1, formatArrow2, mouseMC}) {
        takesNoTaps(*hint);
        hint->setVisible(false);
        component_->addChild(hint);
    }
    rewardBtn = skin(REWARD_BTN);
    rewardBtn->setName(REWARD_BTN);  // scripts tap it by name
    rewardBtn->setVisible(false);
    // The position is worked out once from the stage width at this moment; change later measures
    // the button where it stands.
    rewardBtn->setPosition(stageWidth() - REWARD_FROM_RIGHT, REWARD_Y);
    if (auto* button = dynamic_cast<rt::Sprite*>(rewardBtn.get())) button->setButtonMode(true);
    component_->addChild(rewardBtn);
}

std::shared_ptr<SceneGuideHooks> StudyMediator::currentScene() {
    // City and field count only while they report being in scene, the city first. The room is the
    // fallback and is returned without that test, or null when it is not registered.
    for (const char* name : {CITY, FIELD})
        if (auto scene = rt::find<SceneGuideHooks>(name); scene && scene->inScene()) return scene;
    return rt::find<SceneGuideHooks>(ROOM);
}

// ---------------------------------------------------------------- playing

void StudyMediator::startStep1(const YoungGuideVOPtr& step) {
    if (!step) return;
    // The step is stored before it plays, since the notification handlers decide by the type of
    // taskGuide_.
    taskGuide_ = step;
    // The step's screen joins the keep list that talk sends along with REMOVE_ALLBOARD. The search
    // keeps a replayed step from adding the same name twice.
    if (auto g = guide(); g && g->excludesCloseMediator && !step->mediator.empty()) {
        auto& keep = *g->excludesCloseMediator;
        if (std::find(keep.begin(), keep.end(), step->mediator) == keep.end()) keep.push_back(step->mediator);
    }
    // A step moves on by itself only when playStudyStep returns true and its next flag is set;
    // otherwise a tap or a notification has to end it.
    if (playStudyStep(*this, step) && step->next) advance();
}

void StudyMediator::advance() {
    if (auto g = guide()) g->doNextStep();
}

void StudyMediator::wait() {
    auto g = guide();
    if (!g) return;
    g->startWait();
    // The sequencer gave up: what the step drew would hold the screen.
    if (!g->waiting() && !g->isRun()) clear();
}

// ---------------------------------------------------------------- lookups

std::vector<std::shared_ptr<rt::DisplayObject>> StudyMediator::getTargetDisplayObjectArr(
    const YoungGuideVO& step) const {
    // A screen that is missing, has no view or is off the stage voids the whole result, even if
    // earlier paths were found. A path that merely fails inside the screen is skipped, so "a,b"
    // with b unresolved gives a list of one.
    std::vector<std::shared_ptr<rt::DisplayObject>> found;
    // An empty target still makes one lookup, with an empty path, instead of none.
    for (const std::string& path :
         step.target.empty() ? std::vector<std::string>{""} : StringTool::split(step.target, ",")) {
        auto hit = ScreenTargets::find(step.mediator, path, ScreenTargets::Need::Stage);
        if (hit.miss == ScreenTargets::Miss::NoScreen || hit.miss == ScreenTargets::Miss::NoView ||
            hit.miss == ScreenTargets::Miss::NotOnStage)
            return {};
        if (hit.object) found.push_back(std::move(hit.object));
    }
    return found;
}

std::vector<std::shared_ptr<rt::DisplayObject>> StudyMediator::getTargetDisplayObjectArr1(const YoungGuideVO& step) {
    std::vector<std::shared_ptr<rt::DisplayObject>> found;
    for (const std::string& path :
         step.target.empty() ? std::vector<std::string>{""} : StringTool::split(step.target, ",")) {
        // Asks only for a view, not for a place on the stage, so a screen that is built but not
        // shown can still supply targets.
        auto hit = ScreenTargets::find(step.mediator, path, ScreenTargets::Need::View);
        if (hit.miss == ScreenTargets::Miss::NoScreen || hit.miss == ScreenTargets::Miss::NoView) return {};
        // A path broken inside an existing view makes the sequencer wait and returns nothing. An
        // empty result can therefore mean that wait has been called, and through it perhaps clear.
        if (hit.brokenInside()) {
            wait();
            return {};
        }
        if (hit.object) found.push_back(std::move(hit.object));
    }
    return found;
}

std::shared_ptr<rt::DisplayObject> StudyMediator::accepted(const std::vector<std::shared_ptr<rt::DisplayObject>>& found,
                                                           const YoungGuideVO& step) {
    if (found.empty()) return nullptr;
    const auto& first = found.front();
    // Only the first hit is considered. It passes when it is visible itself or when the step's
    // visible flag waives that test; its parents are not looked at.
    return step.visible || first->visible() ? first : nullptr;
}

// ---------------------------------------------------------------- the common highlight

bool StudyMediator::growUpStep(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step,
                               bool& masked) {
    // True means another step was started in place of this one, and the caller must stop. False
    // lets the caller go on, but masked may have been switched off by then.
    if (step->mediator != MENU_BAR) return false;
    auto bar = screen<GrowUpGroup>(MENU_BAR);
    if (!bar || !bar->isInGrowUp(target.get())) return false;
    masked = false;
    step->isMask = false;  // replays stay unmasked
    bar->setStudyMark(target, true);
    // With the fold-out open the control can be tapped directly, so the step goes on, marked and
    // without a mask.
    if (bar->growUpOpen()) return false;
    // The fold-out is closed: a step on the grow-up entry goes first.
    auto entry = std::make_shared<YoungGuideVO>();
    entry->type = COMMON;
    entry->target = GROW_UP_TARGET;
    entry->mediator = MENU_BAR;
    entry->dir = GuideArrowComponent::DOWN;
    entry->desc = GROW_UP_DESC;
    // The extra step is given to the sequencer before it starts, so that both know of it when the
    // entry's tap calls advance. From startStep1 on, taskGuide_ is the extra step.
    if (auto g = guide()) g->addStep(entry);
    startStep1(entry);
    return true;
}

bool StudyMediator::hallSkips(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step) const {
    if (step->mediator != HALL) return false;
    // An enter button that takes no mouse input, or a tab that is already selected, leaves nothing
    // to tap; change1 then advances instead of pointing at it.
    if (target->name() == "enter_btn") {
        const auto* button = dynamic_cast<const rt::InteractiveObject*>(target.get());
        if (button && !button->mouseEnabled()) return true;
    }
    auto hall = screen<ActivityHall>(HALL);
    return hall && hall->isSelectedTab(target.get());
}

bool StudyMediator::change1(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step,
                            bool masked) {
    // Returns false only when the step was replaced or skipped here. Missing arguments give true,
    // although nothing is drawn.
    if (!target || !step || !component_) return true;
    // This call comes before any drawing because it can turn masked off, and masked decides both
    // the coordinates of the box and the arrow's parent.
    if (growUpStep(target, step, masked)) return false;
    if (hallSkips(target, step)) {
        advance();
        return false;
    }
    clearBlocker();
    // A masked step measures on the screen, because blocker and arrow sit on the tutorial layer.
    // An unmasked one measures in the coordinates of the target's parent, where the arrow is then
    // added.
    const rt::Rect box = boxOf(*target, masked);
    // Only the hole gets the shifted box. placeArrow receives the plain one and adds the offsets
    // itself; a shifted box would count them twice.
    if (masked) drawBlocker(Blocker::Common, moved(box, *step));
    if (!step->desc.empty()) {
        rt::DisplayObjectContainer* parent = masked ? component_.get() : target->parent();
        if (parent) placeArrow(box, *step, *parent);
    }
    if (step->isFlick) {
        EffectUtils::startFlicker(target);
        // Remembered so that clear can stop the flicker when the step ends without a tap on the
        // target.
        flicking_ = target;
    }
    // The listeners capture the control weakly, so that a listener does not itself keep its
    // control alive.
    std::weak_ptr<rt::DisplayObject> weak = target;
    switch (step->type) {
    case NPC_TASK:
        // Here a click anywhere in the dialog's view ends the step, not only one on the target.
        // The view is passed on as the tapped object, which guideTargetClickHandle recognises.
        if (auto dialog = rt::find<rt::Mediator>(NPC_TASK_DIALOG); dialog && dialog->viewComponent()) {
            auto view = dialog->viewComponent();
            std::weak_ptr<rt::DisplayObject> weakView = view;
            attach(view).listen(
                *view, rt::MouseEvent::CLICK, [this, weakView](rt::Event&) { guideTargetClickHandle(weakView.lock()); },
                false, step->priority);
        }
        return true;
    case NPC_FUNCTION:
    case TOLERANT:
        if (step->mediator == HUD && target->name() == ALL_ACTIVITIES) {
            // The step ends with the hall's next layout and not with the tap, so the following
            // step finds the hall laid out. No control is passed, hence nothing is detached.
            if (auto hall = screen<ActivityHall>(HALL)) hall->onNextLayout([this] { guideTargetClickHandle(); });
            return true;
        }
        break;
    case VIP_TEST:
        // The tap goes to vipTest, which chooses between ending the guide with a dialogue and
        // moving on.
        attach(target).listen(*target, rt::MouseEvent::CLICK, [this, weak, step](rt::Event&) {
            if (auto t = weak.lock()) vipTest(t, step);
        });
        if (masked) watchStage(target);
        return true;
    case FORMATION_DRAG:
    case TRAIN_DRAG:
        // Pressing the control only swaps the highlight for the drag hints. The step ends later,
        // for example through TRAIN_IS_IN or StudyCalls::finishDragStep.
        attach(target).listen(*target, rt::MouseEvent::MOUSE_DOWN, [this, weak, step](rt::Event&) {
            if (auto t = weak.lock()) dragHint(t, step);
        });
        return true;
    // No listener is needed: RECRUIT_GENERAL_EVENT ends this step in handleNotification.
    case RECRUIT: return true;
    default: break;
    }
    clickTarget_ = target;
    if (masked) watchStage(target);
    if (step->type == BAG_ITEM) {
        // Both click listeners of a bag item share the scope of the control, so the single detach
        // in guideTargetClickHandle removes them together.
        attach(target).listen(*target, rt::MouseEvent::CLICK, [weak](rt::Event&) {
            auto bag = screen<ItemMover>(BAG);
            if (auto t = weak.lock(); t && bag) bag->moveHander(t);
        });
    }
    attach(target).listen(
        *target, rt::MouseEvent::CLICK, [this, weak](rt::Event&) { guideTargetClickHandle(weak.lock()); }, false,
        step->priority);
    return true;
}

rt::Rect StudyMediator::boxOf(const rt::DisplayObject& target, bool onScreen) {
    // The box starts at the object's origin, not at the edge of its drawn art. On the screen the
    // origin is also multiplied by pointScale: a global x of 100 at scale 2 gives 200.
    rt::Point at{target.x(), target.y()};
    if (onScreen) {
        const rt::Point p = target.localToGlobal({0, 0});
        at = {p.x * IosTool::pointScale, p.y * IosTool::pointScale};
    }
    return {at.x, at.y, target.width(), target.height()};
}

void StudyMediator::placeArrow(const rt::Rect& box, const YoungGuideVO& step, rt::DisplayObjectContainer& parent) {
    // The box must be in the coordinates of the given parent, as the arrow is added there.
    if (!guideArrow) return;
    // An empty or unknown direction becomes DOWN, which puts the arrow above the box.
    std::string type = GuideArrowComponent::DOWN;
    if (step.dir == GuideArrowComponent::UP || step.dir == GuideArrowComponent::RIGHT ||
        step.dir == GuideArrowComponent::LEFT)
        type = step.dir;
    // The type is set before measuring, so the halves below belong to the arrow in its final
    // direction.
    guideArrow->setType(type);
    const double halfW = std::floor(guideArrow->width() / 2), halfH = std::floor(guideArrow->height() / 2);
    const double w2 = std::floor(box.width / 2), h2 = std::floor(box.height / 2);
    // For a box at (100, 200) of 81 by 40 and an arrow 50 high, w2 is 40 and halfH 25. DOWN gives
    // (140, 175) and UP (140, 265); offsets of 5 and -10 then move the first to (145, 165).
    rt::Point at{box.x + w2, box.y - halfH};  // above
    if (type == GuideArrowComponent::UP) at = {box.x + w2, box.y + box.height + halfH};
    else if (type == GuideArrowComponent::RIGHT) at = {box.x - halfW, box.y + h2};
    else if (type == GuideArrowComponent::LEFT) at = {box.x + box.width + halfW, box.y + h2};
    guideArrow->setPosition(at.x + step.offsetX, at.y + step.offsetY);
    guideArrow->setDesc(step.desc);
    parent.addChild(guideArrow);  // on top of its new parent
    guideArrow->setVisible(true);
}

// ---------------------------------------------------------------- the blocker

void StudyMediator::drawBlocker(Blocker kind, const rt::Rect& box) {
    // Needs a layer; the callers check for it. Clearing first means that one blocker replaces the
    // other instead of adding to its shapes.
    auto& g = component_->graphics();
    g.clear();
    blocker_ = kind;
    hole_ = kind == Blocker::Full ? rt::Rect{} : box;
    const bool dim = kind == Blocker::Dimmed || kind == Blocker::DimmedPoint;
    // With alpha 0 the fill cannot be seen but is still a filled shape, which is what holds taps
    // back while the screen keeps its brightness.
    g.beginFill(0x000000, dim ? DIM_ALPHA : 0);
    g.drawRect(0, 0, stageWidth(), stageHeight());
    // The box once cuts the hole; a point highlight draws it twice, so that
    // inside it the count is odd again and the box stays covered.
    if (kind != Blocker::Full) g.drawRect(box.x, box.y, box.width, box.height);
    // Because the box is covered, a tap on it lands on the tutorial layer, where pointTarget
    // listens, and not on the control. DimmedPoint skips this second rectangle and leaves its box
    // open.
    if (kind == Blocker::Point) g.drawRect(box.x, box.y, box.width, box.height);
    g.endFill();
    if (kind == Blocker::Point || kind == Blocker::DimmedPoint) {
        g.lineStyle(OUTLINE_WIDTH, OUTLINE_COLOR);
        g.drawRect(box.x, box.y, box.width, box.height);
        // Ends the outline, so that later shapes on this layer are drawn without it.
        g.lineStyle();
    }
}

void StudyMediator::clearBlocker() {
    if (component_) component_->graphics().clear();
    blocker_ = Blocker::None;
    hole_ = {};
}

void StudyMediator::fullBlocker() {
    if (!component_) return;
    drawBlocker(Blocker::Full, {});
}

// ---------------------------------------------------------------- other highlights

void StudyMediator::change(const YoungGuideVOPtr& step) {
    if (!rewardBtn || !component_ || !step) return;
    rewardBtn->setVisible(true);
    clearBlocker();
    const rt::Rect box = boxOf(*rewardBtn, true);
    drawBlocker(Blocker::Dimmed, moved(box, *step));
    placeArrow(box, *step, *component_);
    if (step->isFlick) {
        EffectUtils::startFlicker(rewardBtn);
        flicking_ = rewardBtn;
    }
    // Dropping the old listener keeps a replayed step from sending the reward request twice for
    // one tap.
    rewardTaps_.clear();
    rewardTaps_.listen(*rewardBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
        rewardTaps_.clear();
        EffectUtils::stopFlicker(rewardBtn);
        rewardBtn->setVisible(false);
        clear();
        // The tap does not advance the guide itself; it takes the marks down and sends the
        // request.
        sendRequest<PacketConst::GET_REWARD_ONGUIDE>(1, NAME);
    });
}

void StudyMediator::change2(const std::shared_ptr<rt::DisplayObject>& actor, const YoungGuideVOPtr& step) {
    if (!actor || !step || !guideArrow) return;
    clearBlocker();
    // Unlike placeArrow, this uses the step's direction as given and puts the arrow at the actor's
    // own position plus the offsets, within the actor's parent. No blocker is drawn.
    guideArrow->setDesc(step->desc);
    guideArrow->setType(step->dir);
    guideArrow->setPosition(actor->x() + step->offsetX, actor->y() + step->offsetY);
    if (auto* parent = actor->parent()) parent->addChild(guideArrow);
    guideArrow->setVisible(true);
    std::weak_ptr<rt::DisplayObject> weak = actor;
    // A tap on the actor only removes the marks; it does not call advance.
    attach(actor).listen(*actor, rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
        removeStepClips();
        guideArrow->setVisible(false);
        clearBlocker();
        // If the actor is gone the pointer is null, and detach then just drops the entries of dead
        // controls.
        detach(weak.lock().get());
    });
}

void StudyMediator::pointTarget(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step) {
    if (!target || !step || !component_) return;
    // clear also resets taskGuide_, so the step can only be stored after it.
    clear();
    taskGuide_ = step;
    const rt::Rect box = boxOf(*target, true);
    drawBlocker(Blocker::Point, moved(box, *step));
    placeArrow(box, *step, *component_);
    layerTaps_.clear();
    layerTaps_.listen(*component_, rt::MouseEvent::CLICK, [this](rt::Event&) {
        layerTaps_.clear();
        // With every spot of the stage covered, a tap anywhere on the layer ends the step, and
        // there is no tapped control to pass.
        guideTargetClickHandle();
    });
}

void StudyMediator::pointTarget1(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step) {
    if (!target || !step || !component_) return;
    // Only draws: earlier arrows and listeners stay as they are, and no tap handling is added.
    drawBlocker(Blocker::DimmedPoint, moved(boxOf(*target, true), *step));
}

// ---------------------------------------------------------------- taps

rt::ListenerScope& StudyMediator::attach(const std::shared_ptr<rt::DisplayObject>& control) {
    // A living control keeps one scope, so listeners of several steps gather there and a single
    // detach ends them. An expired entry with the same address belongs to an older object and is
    // not reused.
    for (auto& entry : attached_)
        if (entry->address == control.get() && !entry->control.expired()) return entry->scope;
    std::erase_if(attached_, [](const auto& entry) { return entry->control.expired(); });
    // The entry is allocated on its own, so the returned reference stays valid when attached_
    // grows and moves its pointers.
    auto entry = std::make_unique<Attached>();
    entry->control = control;
    entry->address = control.get();
    attached_.push_back(std::move(entry));
    return attached_.back()->scope;
}

void StudyMediator::detach(const rt::DisplayObject* control) {
    std::erase_if(attached_,
                  [control](const auto& entry) { return entry->address == control || entry->control.expired(); });
}

void StudyMediator::watchStage(const std::shared_ptr<rt::DisplayObject>& target) {
    clickTarget_ = target;
    // Only one target is watched at a time; a new watch replaces the one before.
    stageTaps_.clear();
    if (rt::Stage* st = stage()) stageTaps_.listen(*st, rt::MouseEvent::CLICK, [this](rt::Event& e) { tapBeside(e); });
}

void StudyMediator::stopWatchingStage() { stageTaps_.clear(); }

void StudyMediator::tapBeside(rt::Event& e) {
    auto target = clickTarget_.lock();
    if (!target || !shown(*target)) return;  // no hint toward what does not show (a board closed since)
    // Taps on the target or its children are left to its own listener; the hint is for taps
    // elsewhere.
    if (within(dynamic_cast<const rt::DisplayObject*>(e.target()), target.get())) return;
    // The hint goes to the root when there is one, otherwise to the parent of the tutorial layer,
    // and with neither it is left out.
    rt::DisplayObjectContainer* over = GameConst::root ? GameConst::root : component_ ? component_->parent() : nullptr;
    if (over) GuideTipEffectUtil::instance().register_(target, *over);
}

void StudyMediator::removeStepClips() {
    if (container) container->removeChildren();
    moveArrow.reset();
    effectMc.reset();
}

void StudyMediator::guideTargetClickHandle(const std::shared_ptr<rt::DisplayObject>& tapped) {
    // The marks have to be gone before advance at the end, since that call may start the next step
    // and a later cleanup would erase its arrow and blocker.
    removeStepClips();
    if (guideArrow) guideArrow->setVisible(false);
    clearBlocker();
    if (tapped) {
        auto dialog = rt::find<rt::Mediator>(NPC_TASK_DIALOG);
        // For the NPC dialog it is the inner list that flickers, not the view that was tapped, so
        // the flicker is stopped there.
        if (dialog && dialog->viewComponent() == tapped) {
            if (auto* list = rt::resolvePathAs<rt::DisplayObject>(dialog.get(), "funCombList"))
                EffectUtils::stopFlicker(list->weak_from_this().lock());
        } else {
            EffectUtils::stopFlicker(tapped);
        }
        detach(tapped.get());
    }
    flicking_.reset();
    stopWatchingStage();
    ToolTip::hideTip();
    advance();
}

void StudyMediator::vipTest(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step) {
    removeStepClips();
    if (guideArrow) guideArrow->setVisible(false);
    clearBlocker();
    detach(target.get());
    stopWatchingStage();
    ToolTip::hideTip();
    auto generals = rt::find<GeneralInfosProxy>();
    const auto levels = VipXmlUtild::getAllVip();
    // Paid means having reached the gold of the first VIP entry: if that is 100, then 100
    // qualifies and 99 does not. Without a general or any VIP levels the answer is no.
    const bool paid = generals && generals->selfGeneral() && !levels.empty() &&
                      valuesOf(*generals->selfGeneral()).goldHasPay >= levels.front()->gold;
    auto g = guide();
    if (paid && g) {
        talk(step);
        // The step index is set after talk has opened the dialogue, whose callback calls advance
        // later; by then the index stands at the total.
        g->setTaskStep(g->totalStep());  // the dialogue's end finishes the guide
        return;
    }
    advance();
}

void StudyMediator::stepMarksOff(const std::shared_ptr<rt::DisplayObject>& target) {
    removeStepClips();
    if (guideArrow) guideArrow->setVisible(false);
    clearBlocker();
    EffectUtils::stopFlicker(target);
    detach(target.get());
}

void StudyMediator::dragHint(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step) {
    // The highlight of the pressed control gives way to the second arrow and the hand, which show
    // where to drag.
    stepMarksOff(target);
    if (!formatArrow2 || !mouseMC) return;
    const rt::Rect p = boxOf(*target, true);
    if (step->type == TRAIN_DRAG) {
        formatArrow2->setPosition(p.x + TRAIN_ARROW_DX, p.y + TRAIN_ARROW_DY);
        mouseMC->setPosition(p.x, p.y + HAND_DY);
    } else {
        // Both formation hints take their x from the control in any guide. Their y is set for the
        // two guides below only; in others it keeps its last value.
        formatArrow2->setX(p.x + FORMATION_ARROW_DX);
        mouseMC->setX(p.x);
        const int32_t id = guide() ? guide()->currentGuideID() : 0;
        if (id == FORMATION_GUIDE) {
            formatArrow2->setY(p.y + HAND_DY);
            mouseMC->setY(p.y + HAND_DY);
        } else if (id == HOMETOWN_GUIDE) {
            formatArrow2->setY(p.y + HOMETOWN_ARROW_DY);
            mouseMC->setY(p.y + HOMETOWN_HAND_DY);
        }
    }
    formatArrow2->setVisible(true);
    mouseMC->setVisible(true);
}

// The first arrow invites the drag, while the second one and the hand accompany it, so those two
// are switched together.
void StudyMediator::hintsShown(bool arrow1, bool arrow2AndHand) {
    if (formatArrow1) formatArrow1->setVisible(arrow1);
    if (formatArrow2) formatArrow2->setVisible(arrow2AndHand);
    if (mouseMC) mouseMC->setVisible(arrow2AndHand);
}

void StudyMediator::setFormatArrow2() {
    if (formatArrow2) formatArrow2->setVisible(false);
    if (mouseMC) mouseMC->setVisible(false);
}

// ---------------------------------------------------------------- watches

void StudyMediator::watchTarget(const std::shared_ptr<rt::DisplayObject>& target) {
    if (!target) return;
    // A second call for a living target does nothing; two listeners would rewind the guide twice
    // on one removal.
    for (const auto& entry : watched_)
        if (entry->address == target.get() && !entry->control.expired()) return;
    auto entry = std::make_unique<Attached>();
    entry->control = target;
    entry->address = target.get();
    entry->scope.listen(*target, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) {
        auto g = guide();
        if (!g) return;
        // Losing the target rewinds the guide: the index is set one before saveStep and doNextStep
        // goes on from there. With a saveStep of 4 the index is 3 at that call.
        g->setTaskStep(g->saveStep - 1);
        g->doNextStep();
    });
    watched_.push_back(std::move(entry));
}

void StudyMediator::unwatchTarget(const rt::DisplayObject* target) {
    // Must come before a target is removed on purpose, as its removal would otherwise rewind the
    // guide.
    std::erase_if(watched_,
                  [target](const auto& entry) { return entry->address == target || entry->control.expired(); });
}

// ---------------------------------------------------------------- dialogue

void StudyMediator::talk(const YoungGuideVOPtr& step) {
    if (!step) return;
    TalkRequest request;
    request.talkkArr = talkLine(*step);
    // A step without choices uses the plain tutorial dialogue, one with a select text the kind
    // that offers them.
    request.sType = step->select.empty() ? TALK_TUTORIAL : TALK_CHOICES;
    // Runs when the dialogue is answered: the marks go, isTalk is released, and advance comes last
    // because it may open the next dialogue and set isTalk again.
    request.callBackFun = [this](TalkCallback::Choice) {
        clear();
        if (auto g = guide()) g->isTalk = false;
        advance();
    };
    send(EventConst::SHOW_TALK, std::move(request));
    auto g = guide();
    if (g) g->isTalk = true;
    // The keep list names the screens collected by startStep1, this step's own among them, so that
    // the request to remove the boards can spare them.
    BoardKeepList keep;
    if (g && g->excludesCloseMediator)
        for (const auto& name : *g->excludesCloseMediator) keep.entries.emplace_back(name);
    send(EventConst::REMOVE_ALLBOARD, keep);
}

// ---------------------------------------------------------------- clearing

void StudyMediator::clear() {
    // Removes what a step shows and forgets the step. Listeners from attach, the stage watch and
    // the watched targets are left alone; they have their own calls to end them.
    removeStepClips();
    if (guideArrow) guideArrow->setVisible(false);
    clearBlocker();
    if (auto flicking = flicking_.lock()) EffectUtils::stopFlicker(flicking);
    flicking_.reset();
    layerTaps_.clear();
    taskGuide_.reset();
    if (formatArrow1) formatArrow1->setVisible(false);
    setFormatArrow2();
}

// ---------------------------------------------------------------- notifications

std::vector<std::string> StudyMediator::listNotificationInterests() const {
    return {EventConst::DO_STUDY,
            EventConst::OVER_STUDY,
            EventConst::STEP_OVER,
            EventConst::TASK_SEARCH_FOR_START,
            EventConst::UPDATE_TASK_OVER,
            EventConst::FORMATION_NO_DRAGIN,
            EventConst::FORMATION_START_DRAGIN,
            EventConst::TRAIN_IS_IN,
            EventConst::RECRUIT_GENERAL_EVENT,
            EventConst::SKIP_TALK};
}

void StudyMediator::handleNotification(const rt::Notification& note) {
    auto g = guide();
    // Without a step the type is -1, so the type checks below also cover an empty taskGuide_.
    const int32_t type = taskGuide_ ? taskGuide_->type : -1;
    if (const auto* step = note.body(EventConst::DO_STUDY)) {
        startStep1(*step);
    } else if (note.is(EventConst::OVER_STUDY)) {
        clear();
    } else if (note.is(EventConst::STEP_OVER)) {
        // Only steps marked auto_ move on here; others keep waiting for their own tap or event.
        if (taskGuide_ && taskGuide_->auto_) advance();
    } else if (note.is(EventConst::TASK_SEARCH_FOR_START)) {
        // Only trace and watch steps end when the search starts. A step of another type keeps its
        // highlight.
        if (type != TRACE && type != WATCH && type != UNWATCH) return;
        if (guideArrow) guideArrow->setVisible(false);
        clearBlocker();
        // Reset before advance, which may store the next step in this field; resetting afterwards
        // would lose it.
        taskGuide_.reset();
        EffectUtils::stopAllFlicker();
        advance();
    } else if (note.is(EventConst::FORMATION_NO_DRAGIN)) {
        hintsShown(true, false);
    } else if (note.is(EventConst::FORMATION_START_DRAGIN)) {
        hintsShown(false, true);
    } else if (const bool* in = note.body(EventConst::TRAIN_IS_IN)) {
        // The train guide must be at its drag step. A drop inside then moves on, while one outside
        // plays the same step again and brings back its highlight.
        if (!g || g->currentGuideID() != TRAIN_GUIDE || type != TRAIN_DRAG) return;
        setFormatArrow2();
        if (*in) advance();
        else startStep1(taskGuide_);
    } else if (note.is(EventConst::RECRUIT_GENERAL_EVENT)) {
        if (type != RECRUIT) return;
        taskGuide_.reset();
        removeStepClips();
        if (guideArrow) guideArrow->setVisible(false);
        clearBlocker();
        ToolTip::hideTip();
        advance();
    } else if (note.is(EventConst::SKIP_TALK)) {
        if (!g) return;
        // The flag is released first, so the sequencer is no longer marked as talking when it
        // skips and moves on.
        g->isTalk = false;
        g->skipTalk();
        g->doNextStep();
    }
}

GAME_MEDIATOR(StudyMediator)
