/*
 * Runs a walkable scene: a scene clip under a scrolling camera, with the player's figure, other
 * actors and a door in one sorted layer. initChildUI() must come first, since setBG() needs the
 * camera; setBG() clears the old scene, adds the new one and starts the tick. Taps and NPC visits
 * go through myRoleMove(), which records the target, starts the walk and reports it, while arrow
 * keys drive the figure directly and report its position. Each tick steps the actors, holds the
 * player's figure inside the picture and rolls the camera. clear() takes a scene down, and
 * inScene_ tells later callbacks that it is gone.
 */
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Mediator/newScene/CameraRule.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/DataLoaderTool.h"
#include "tool/IosTool.h"
#include "tool/SceneTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "tool/map/MapTileModel.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/GoArrowScript.h"
#include "view/newScene/NpcRole.h"

namespace {

double distance(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

// The actor or door the tapped object is, or lies inside (walking up the
// display parents from the target).
const rt::DisplayObject* tappedInside(const rt::Event& e, const std::function<bool(const rt::DisplayObject&)>& is) {
    // A target that is no display object casts to null, so the loop does not run and the tap
    // counts as outside.
    for (auto* d = dynamic_cast<const rt::DisplayObject*>(e.target()); d; d = d->parent())
        if (is(*d)) return d;
    return nullptr;
}

}  // namespace

// The actor layer and the tile model are made once and serve scene after scene; clear() empties
// and detaches the layer but keeps it.
BaseSceneMediator::BaseSceneMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)),
      roleContainer_(rt::make<rt::Sprite>()),
      mapTileModel_(std::make_shared<MapTileModel>()) {}

BaseSceneMediator::~BaseSceneMediator() = default;

// ---------------------------------------------------------------- building

void BaseSceneMediator::initChildUI() {
    DataLoaderTool::initXml();
    auto* view = viewContainer();
    // Without a view camera_ stays null, and setBG() then turns down every scene.
    if (!view) return;
    camera_ = rt::make<rt::Sprite>();
    camera_->setName("cameraContainer");
    // A stage size of 0 means none is set yet, so the base size stands in; setBG() reads the size
    // again on entry.
    stageWidth_ = GameConst::STAGE_WIDTH ? GameConst::STAGE_WIDTH : GameConst::BASE_STAGE_WIDTH;
    stageHeight_ = GameConst::STAGE_HEIGHT ? GameConst::STAGE_HEIGHT : GameConst::BASE_STAGE_HEIGHT;
    halfStageWidth_ = stageWidth_ / 2;
    camera_->setScrollRect(rt::Rect{0, 0, stageWidth_, stageHeight_});
    view->addChild(camera_);
    marker_ = rt::createSkin(SKIN_LIBRARY, TAP_MARKER);
    // An empty sprite replaces a missing skin, so the walk code can place and show a marker in
    // either case.
    if (!marker_) marker_ = rt::make<rt::Sprite>();
    marker_->setVisible(false);
    // The marker lies where the player taps; with the mouse on it would itself become the target
    // of the next tap there.
    if (auto* touch = dynamic_cast<rt::InteractiveObject*>(marker_.get())) touch->setMouseEnabled(false);
    camera_->addChild(marker_);
    viewListeners_.listen(*camera_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (auto* m = e.as<rt::MouseEvent>()) roleMoveHandler(*m);
    });
    setupGoArrow();
}

void BaseSceneMediator::setupGoArrow() {
    auto* view = viewContainer();
    goMC_ = std::dynamic_pointer_cast<rt::MovieClip>(view->getChildByName("goMC"));
    if (!goMC_) return;
    // Raised to the top of the view, with its mouse handling off so that it does not take taps
    // meant for the scene below.
    view->setChildIndex(goMC_.get(), view->numChildren() - 1);
    goMC_->setMouseEnabled(false);
    goMC_->setMouseChildren(false);
    // Three runs, a pause of 2 s on the rest frame, again.
    goScript_ = GoArrowScript::install(goMC_, GO_LOOP_FRAME, GO_REST_FRAME);
}

void BaseSceneMediator::boardAddToStageHandle(rt::Event*) { firstOnStage(); }

// Key events are heard on the stage, so this can do its work only once the view is on one; before
// that it returns without listening.
void BaseSceneMediator::firstOnStage() {
    rt::Stage* stage = viewComponent() ? viewComponent()->stage() : nullptr;
    if (!stage) return;
    stageListeners_.listen(*stage, rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        if (auto* k = e.as<rt::KeyboardEvent>()) keyDown(*k);
    });
    stageListeners_.listen(*stage, rt::KeyboardEvent::KEY_UP, [this](rt::Event& e) {
        if (auto* k = e.as<rt::KeyboardEvent>()) keyUp(*k);
    });
    // The arrow sits in the bottom right corner, 40 past the right edge: a stage 800 wide and a
    // clip 100 wide give x 740.
    if (goMC_) goMC_->setPosition(stageWidth_ - goMC_->width() + 40, stageHeight_ - goMC_->height());
}

// ---------------------------------------------------------------- entering

void BaseSceneMediator::setBG(std::shared_ptr<rt::Sprite> clip) {
    if (!camera_ || !clip) {
        rt::trace(getMediatorName() + ":", "no view or no scene clip; the scene is not entered");
        return;
    }
    // The size is read before clear(), because clear() resets the camera window with it.
    if (camera_->stage() && GameConst::STAGE_WIDTH) {
        stageWidth_ = GameConst::STAGE_WIDTH;
        stageHeight_ = GameConst::STAGE_HEIGHT;
    }
    clear();
    halfStageWidth_ = stageWidth_ / 2;
    auto picture = clip->getChildByName(SceneTool::PICTURE);
    auto mask = std::dynamic_pointer_cast<rt::Bitmap>(clip->getChildByName(SceneTool::WALK_MASK));
    senceWidth_ = picture ? picture->width() : clip->width();
    clip_ = clip;
    // Index 0 puts the clip under the marker, which is already a child of the camera.
    camera_->addChildAt(clip_, 0);
    // The picture is raised above the clip's other children, the mask among them; the actor layer
    // is added after it and so lies on top.
    if (picture) clip_->setChildIndex(picture.get(), clip_->numChildren() - 1);
    // Needs senceWidth_ from above, as the door is placed from the right edge of the picture.
    if (isAutoDoor) createAutoDoor();
    clip_->addChild(roleContainer_);
    // Has to be set before createRole() below, which hands the mask to the new figure. Without a
    // mask walkable() is false everywhere.
    hotZone_ = mask ? mask->bitmapData() : nullptr;
    if (!hotZone_) rt::trace(getMediatorName() + ":", "the scene clip has no walk mask; nothing is walkable");
    if (picture) picture->setX(0);
    roleContainer_->setX(0);

    auto generals = rt::find<GeneralInfosProxy>();
    PlayerVOPtr self = generals ? generals->selfGeneral() : std::make_shared<PlayerVO>();
    self->isFight = false;
    myRole = createRole(self, false);
    rt::Point start;
    // With reports open, the start comes from serverStartPoint() and the spot finally chosen is
    // sent back below. Otherwise a fixed point is used, and both go through lookCreatePoint() to
    // land on walkable ground.
    if (tellServer_) {
        const rt::Point server = serverStartPoint();
        start = lookCreatePoint(int(server.x), int(server.y));
    } else if (senceWidth_ < NARROW_PICTURE) {
        start = lookCreatePoint(280, 303);
    } else {
        start = lookCreatePoint(350, 343);
    }
    myRole->setPosition(start.x, start.y);
    // Rolled once here, so the camera already shows the figure before the first tick.
    rollScreen(true);
    if (tellServer_) send(PacketConst::WALK_SCENE_S, rt::Point{myRole->x(), myRole->y()});
    // The id is kept because clear() removes the listener with it before letting the figure go.
    moveOverListener_ = myRole->addEventListener(Role::MOVE_OVER, [this](rt::Event&) {
        if (marker_) marker_->setVisible(false);
    });
    // Set before the tick starts, since onFrameHandler() does nothing for the actors while it is
    // false.
    inScene_ = true;
    startTick();
}

// ---------------------------------------------------------------- leaving

void BaseSceneMediator::clear() {
    sortRole_ = false;
    stopTick();
    stopKeyTimer();
    rollSpeed = 0;
    if (myRole) {
        myRole->stopKeyMove(1, 1);
        myRole->removeEventListener(moveOverListener_);
        moveOverListener_ = 0;
        myRole->removeSelf();
        myRole.reset();
    }
    while (roleContainer_->numChildren() > 0) {
        auto child = roleContainer_->getChildAt(0);
        if (auto actor = std::dynamic_pointer_cast<Role>(child)) {
            actor->removeSelf();
            // An actor that removeSelf() left in the layer is taken out by hand; otherwise the
            // child count would not fall and the loop would not end.
            if (actor->parent() == roleContainer_.get()) roleContainer_->removeChild(actor);
        } else {
            roleContainer_->removeChild(child);
        }
    }
    // The door was a child of the actor layer, so the loop above has already taken it off; its
    // listeners and the reference go here.
    if (door_) {
        doorListeners_.clear();
        door_.reset();
    }
    // The boss sheets; the corps boss has no blood left until the corps
    // feature says otherwise.
    auto worldBoss = rt::find<FBWorldBossProxy>();
    BitmapClipCacher::instance().disposeBitmapDataByIds(worldBoss && worldBoss->worldBossHasFight, false);
    if (marker_) marker_->setVisible(false);
    if (roleContainer_->parent()) roleContainer_->parent()->removeChild(roleContainer_);
    if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_);
    clip_.reset();
    hotZone_.reset();
    roles.clear();
    npcs.clear();
    players.clear();
    pendingPlays_.clear();
    // Killed before the window is reset, so that a running tween cannot move the camera away from
    // 0 again.
    cameraTween_.kill();
    if (camera_) camera_->setScrollRect(rt::Rect{0, 0, stageWidth_, stageHeight_});
    // An empty record is sent, so listeners get a null general in place of one from the scene
    // being left.
    send(EventConst::OTHER_INFO, GeneralVOPtr{});
    inScene_ = false;
}

// ---------------------------------------------------------------- actors

bool BaseSceneMediator::walkable(double x, double y) const {
    if (!hotZone_ || !std::isfinite(x) || !std::isfinite(y)) return false;
    const double px = std::trunc(x), py = std::trunc(y);
    if (px < 0 || py < 0 || px >= hotZone_->width() || py >= hotZone_->height()) return false;
    return hotZone_->alphaAt(int(px), int(py)) > 0;
}

// Finds a walkable start by scanning down from the given point. In a picture 1000 wide, x 1200
// becomes 990; that is the right half, so later columns step left. The first column is tested from
// y down, later ones from 200 to below 480. If nothing is found the clamped point itself is
// returned, so the caller always gets a position.
rt::Point BaseSceneMediator::lookCreatePoint(int x, int y) const {
    x = std::min(x, int(senceWidth_) - 10);
    y = std::clamp(y, 230, 479);
    const rt::Point start{double(x), double(y)};
    const bool leftHalf = x < senceWidth_ / 2;
    const int dx = leftHalf ? START_STEP : -START_STEP;
    // Column by column toward the middle, until the column leaves the
    // picture.
    while (x >= 0 && x < senceWidth_) {
        if (walkable(x, y)) return {double(x), double(y)};
        y += START_STEP;
        if (y >= 480) {
            y = 200;
            x += dx;
        }
    }
    rt::trace(getMediatorName() + ":", "no walkable point near", start.x, start.y, "; the figure stands there");
    return start;
}

// Gives an actor what it needs to walk in this scene: the mask, the camera and a path finder of
// its own over the shared tile model. It runs after hotZone_ is set, or the actor would hold the
// wrong mask.
void BaseSceneMediator::equip(Role& actor) const {
    actor.hitTestZone = hotZone_;
    actor.screenComp = camera_;
    actor.aStar = std::make_shared<AStar>(mapTileModel_, PATH_TRIES);
}

// Makes a figure and enters it in the layer and in both roles and players. A null record is
// allowed and gives skin 1; such a figure is not found by index or id.
std::shared_ptr<Role> BaseSceneMediator::createRole(GeneralVOPtr record, bool hasAI) {
    const std::string skin = std::to_string(record ? skinIdOf(*record) : 1);
    std::shared_ptr<Role> actor;
    if (hasAI) actor = Role::create<AiRole>("LF_" + skin, record);
    else actor = Role::create<Role>("LC_" + skin, record);
    equip(*actor);
    roleContainer_->addChild(actor);
    roles.push_back(actor);
    players.push_back(actor);
    return actor;
}

// Record positions are scaled by WEB_TO_MOBILE_SCALE before use. An NPC joins roles and npcs but
// not players, so setRoleBlack() does not consider it. A null record gives null.
std::shared_ptr<NpcRole> BaseSceneMediator::createNpc(GeneralVOPtr record) {
    if (!record) return nullptr;
    auto npc = Role::create<NpcRole>("NPC_" + std::to_string(skinIdOf(*record)), record);
    npc->setPosition(record->x * IosTool::WEB_TO_MOBILE_SCALE, record->y * IosTool::WEB_TO_MOBILE_SCALE);
    equip(*npc);
    roleContainer_->addChild(npc);
    roles.push_back(npc);
    npcs.push_back(npc);
    return npc;
}

// Searches the layer in child order, so NPCs are found as well; the door fails the cast and is
// passed over. The first match wins.
std::shared_ptr<Role> BaseSceneMediator::getRoleByIndex(const std::string& index) const {
    for (const auto& child : roleContainer_->children())
        if (auto actor = std::dynamic_pointer_cast<Role>(child);
            actor && actor->role() && actor->role()->index == index)
            return actor;
    return nullptr;
}

std::shared_ptr<Role> BaseSceneMediator::getRoleById(int32_t id) const {
    for (const auto& child : roleContainer_->children())
        if (auto actor = std::dynamic_pointer_cast<Role>(child); actor && actor->role() && actor->role()->id == id)
            return actor;
    return nullptr;
}

// Looks through npcs alone, so a figure with the same id cannot be returned here, as it could be
// by getRoleById().
std::shared_ptr<NpcRole> BaseSceneMediator::getNpcById(int32_t id) const {
    for (const auto& npc : npcs)
        if (npc->role() && npc->role()->id == id) return npc;
    return nullptr;
}

// ---------------------------------------------------------------- walking

void BaseSceneMediator::roleMoveHandler(rt::MouseEvent& e) {
    // A tap on an actor or the door is no order to walk to that spot; the door has its own click
    // listener from setDoor().
    if (!allowMove || tappedActorOrDoor(e)) return;
    send(EventConst::TASK_SEARCH_FOR_STOP);
    myRoleMove(e.stageX * IosTool::pointScale, e.stageY * IosTool::pointScale);
}

bool BaseSceneMediator::tappedActorOrDoor(const rt::Event& e) const {
    return tappedInside(e, [this](const rt::DisplayObject& d) {
        return dynamic_cast<const Role*>(&d) || (door_ && &d == door_.get());
    });
}

bool BaseSceneMediator::tappedDoor(const rt::Event& e) const {
    return door_ && tappedInside(e, [this](const rt::DisplayObject& d) { return &d == door_.get(); });
}

// Walks the player's figure to a point given in stage coordinates; with the camera at 500, stage x
// 300 means scene x 800. Returns whether a walk started. If not, the marker and the report are
// left alone, and callers such as openNpc() try another point.
bool BaseSceneMediator::myRoleMove(double stageX, double stageY, Role::ArriveFunction arrive) {
    if (!myRole) return false;
    setLastTarget(stageX + scrollRect().x, stageY);
    // A target past the held range is walked to as far as the range goes.
    double x = tx_;
    // With a range of 40 to 960, a target at 990 is walked to as 960. An empty range, low above
    // high, means no limit; std::clamp must not be called with one.
    if (const auto [low, high] = heldRange(); low <= high) x = std::clamp(x, low, high);
    const bool started = myRole->readyMove(x, ty_, true, std::move(arrive));
    if (started) {
        if (marker_) {
            marker_->setPosition(tx_, ty_);
            marker_->setVisible(true);
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker_)) clip->gotoAndPlay(1);
        }
        sendToServer();
    }
    return started;
}

// Moves an actor by index without touching the marker, the last target or the reports. After the
// scene is left the order is dropped.
void BaseSceneMediator::roleMove(const std::string& index, int x, int y) {
    if (!inScene_) return;
    if (auto actor = getRoleByIndex(index)) actor->readyMove(x, y, false);
}

// Tries points side by side until a walk starts: x 500, step 20 and 3 tries give 500, 520 and 540.
// A point closer than one speed counts as reached, and arrive runs at once, before the return.
bool BaseSceneMediator::walkNear(double x, double y, double step, int tries, const Role::ArriveFunction& arrive) {
    if (!myRole) return false;
    for (int i = 0; i < tries; ++i, x += step) {
        if (distance(myRole->x(), myRole->y(), x, y) < myRole->speed) {
            if (arrive) arrive();
            return true;
        }
        // The camera offset is taken off because myRoleMove() adds it again. arrive is copied and
        // not moved, since a later try may need it.
        if (myRoleMove(x - scrollRect().x, y, arrive)) return true;
    }
    return false;
}

// Looks for a spot to stand on, starting NPC_OFFSET below the NPC and going down, then column by
// column toward the middle, each new one from y 200. If the columns run out, arrive is not called.
void BaseSceneMediator::openNpc(const std::shared_ptr<NpcRole>& npc, Role::ArriveFunction arrive) {
    if (!npc || !myRole) return;
    int x = int(npc->x()), y = int(npc->y()) + NPC_OFFSET;
    const int dx = npc->x() > senceWidth_ / 2 ? -NPC_STEP : NPC_STEP;
    while (x >= 0 && x < senceWidth_) {
        if (distance(myRole->x(), myRole->y(), x, y) < myRole->speed) {
            if (arrive) arrive();
            return;
        }
        if (myRoleMove(x - scrollRect().x, y, arrive)) return;
        y += NPC_STEP;
        if (y > 480) {
            y = 200;
            x += dx;
        }
    }
    rt::trace(getMediatorName() + ":", "no walkable point beside the NPC",
              npc->role() ? std::to_string(npc->role()->id) : std::string(), "; the walk is given up");
}

void BaseSceneMediator::standMyRole() {
    if (myRole) myRole->stand();
    if (marker_) marker_->setVisible(false);
}

// ---------------------------------------------------------------- reports

void BaseSceneMediator::sendToServer() {
    if (!tellServer_) return;
    send(PacketConst::WALK_SCENE_S, rt::Point{tx_, ty_});
    tellServer_ = false;
    oldTx_ = tx_;
    oldTy_ = ty_;
    reportTimer_.after(REPORT_WINDOW_MS, [this] { closeReportWindow(); });
}

void BaseSceneMediator::closeReportWindow() {
    // Compared with the target sent at the start of the window; if it is the same again, nothing
    // needs sending.
    if (tx_ != oldTx_ || ty_ != oldTy_) send(PacketConst::WALK_SCENE_S, rt::Point{tx_, ty_});
    tellServer_ = true;
}

// A walk by keys has no target, so the current position is reported as one. In any state other
// than 2 nothing is sent.
void BaseSceneMediator::keyWalkReport() {
    if (!myRole || myRole->state != 2) return;
    setLastTarget(myRole->x(), myRole->y());
    sendToServer();
}

// ---------------------------------------------------------------- keys

bool BaseSceneMediator::keysIgnored() const {
    auto gates = rt::find<MapGateProxy>();
    auto guide = rt::find<TaskGuideProxy>();
    return (gates && gates->maxArea < 0) || (guide && guide->isRun()) || !allowKeyBoard_ || !inScene_;
}

namespace {

// Turns an arrow key into a direction, y growing downward: the left key gives -1, 0 and the down
// key 0, 1. Other keys return false with both at 0. KEY_UP here is a key code, not the event of
// that name.
bool arrowPair(uint32_t key, int& dx, int& dy) {
    dx = dy = 0;
    switch (key) {
    case BaseSceneMediator::KEY_LEFT: dx = -1; return true;
    case BaseSceneMediator::KEY_UP: dy = -1; return true;
    case BaseSceneMediator::KEY_RIGHT: dx = 1; return true;
    case BaseSceneMediator::KEY_DOWN: dy = 1; return true;
    default: return false;
    }
}

}  // namespace

void BaseSceneMediator::keyDown(rt::KeyboardEvent& e) {
    int dx = 0, dy = 0;
    if (!arrowPair(e.keyCode, dx, dy) || !allowMove || keysIgnored() || !myRole) return;
    myRole->keyStartMove(dx, dy, true);
    // A held key can send KEY_DOWN repeatedly; restarting the timer each time would keep putting
    // off its next report.
    if (!keyTimer_.running()) keyTimer_.every(KEY_REPORT_MS, [this] { keyWalkReport(); });
    if (e.keyCode != KEY_UP) send(EventConst::TASK_SEARCH_FOR_STOP);
}

void BaseSceneMediator::keyUp(rt::KeyboardEvent& e) {
    int dx = 0, dy = 0;
    if (!arrowPair(e.keyCode, dx, dy) || keysIgnored() || !myRole) return;
    // Reported before the move is stopped, because keyWalkReport() sends only while the figure is
    // in state 2.
    keyWalkReport();
    stopKeyTimer();
    myRole->stopKeyMove(dx, dy);
}

void BaseSceneMediator::stopKeyTimer() { keyTimer_.stop(); }

// Turning the keys off has to end a key walk here, since keysIgnored() will then swallow the
// KEY_UP that would have ended it. The two stop calls cover both signs on both axes.
void BaseSceneMediator::setAllowKeyBoard(bool v) {
    allowKeyBoard_ = v;
    if (v || !myRole) return;
    keyWalkReport();
    stopKeyTimer();
    myRole->stopKeyMove(-1, -1);
    myRole->stopKeyMove(1, 1);
}

// ---------------------------------------------------------------- the tick

void BaseSceneMediator::startTick() {
    stopTick();
    lastSortTime_ = rt::Runtime::get().nowMs();
    tickTimer_.every(TIME_DELAY, [this] { onFrameHandler(); });
}

void BaseSceneMediator::stopTick() { tickTimer_.stop(); }

void BaseSceneMediator::onFrameHandler() {
    if (!pendingPlays_.empty()) playWaiting();
    // The count is read again before each child: a step may add or remove
    // actors, or leave the scene.
    for (int i = 0; inScene_ && i < roleContainer_->numChildren(); ++i) {
        // The shared pointer keeps the actor alive through its own step, even if that step removes
        // it from the layer.
        auto actor = std::dynamic_pointer_cast<Role>(roleContainer_->getChildAt(i));
        if (!actor) continue;
        const bool follow = actor->onFrame();
        // inScene_ is tested again because onFrame() may have led to clear(). Only the player's
        // own figure is held inside the range.
        if (actor == myRole && inScene_) {
            const auto [low, high] = heldRange();
            if (low <= high && (actor->x() < low || actor->x() > high)) actor->setX(std::clamp(actor->x(), low, high));
        }
        // The camera rolls after the figure has been held in range, so it follows the corrected
        // position.
        if (follow && inScene_) rollScreen(true);
    }
    if (!inScene_) return;
    const double now = rt::Runtime::get().nowMs();
    // The time is taken anew even when sortRole_ is off, so switching it on leads to a sort at the
    // next such interval.
    if (now - lastSortTime_ > TIME_DELAY_10) {
        if (sortRole_) sortRoleLevel();
        lastSortTime_ = now;
    }
}

void BaseSceneMediator::updateMyRoleName() {
    if (myRole && myRole->role()) myRole->setRoleText(colorNameOf(*myRole->role()));
}

// ---------------------------------------------------------------- the result clip

void BaseSceneMediator::takeResultClip() {
    auto* view = viewContainer();
    result_ = view ? std::dynamic_pointer_cast<rt::MovieClip>(view->getChildByName("fightResultMC")) : nullptr;
    if (!result_) return;
    result_->setVisible(false);
    result_->stop();
    result_->setY(RESULT_Y);
}

void BaseSceneMediator::showResultClip(int32_t n, bool autoHide) {
    if (!result_) return;
    // Also stops the timer of an earlier result, which would otherwise hide this one too soon.
    hideResultClip();
    result_->setX((stageWidth_ - RESULT_WIDTH) / 2);
    if (auto* view = viewContainer()) view->setChildIndex(result_.get(), view->numChildren() - 1);
    result_->setVisible(true);
    // Only the sign of n counts: 3 plays "win", 0 "tie" and -2 "lose".
    result_->gotoAndPlay(n > 0 ? "win" : n == 0 ? "tie" : "lose");
    // resultClipGone() is called only when this timer runs out, not when hideResultClip() is
    // called directly.
    if (autoHide)
        resultTimer_.after(RESULT_MS, [this] {
            hideResultClip();
            resultClipGone();
        });
}

void BaseSceneMediator::hideResultClip() {
    resultTimer_.stop();
    if (!result_) return;
    result_->setVisible(false);
    result_->stop();
}

// Gives the x range that keeps the figure's whole body inside the picture. With bounds from -30 to
// 50 the half width is 50, if HALF_WIDTH is no larger, and a picture 1000 wide gives 50 to 950.
// Without a figure or picture it returns {1, 0}, an empty range that callers read as no limit.
std::pair<double, double> BaseSceneMediator::heldRange() {
    if (!myRole || senceWidth_ <= 0) return {1, 0};
    if (bodyOf_ != myRole.get()) {
        bodyOf_ = myRole.get();
        bodyHalf_ = 0;
    }
    double half = std::max(bodyHalf_, Role::HALF_WIDTH);
    if (const auto& body = myRole->skin(); body && body->visible()) {
        const rt::Rect r = body->getBounds(myRole.get());
        if (r.width > 0) half = std::max({half, -r.left(), r.right()});
    }
    // For the same figure the half width only grows, so the range does not widen and narrow with
    // the animation frames.
    bodyHalf_ = half;
    return {half, senceWidth_ - half};
}

rt::Rect BaseSceneMediator::scrollRect() const {
    if (camera_ && camera_->scrollRect()) return *camera_->scrollRect();
    return {0, 0, stageWidth_, stageHeight_};
}

// The new camera x comes from camerarule::follow(); an empty answer leaves the camera where it is.
// scrollRect() returns a copy, so the changed window has to be set back.
void BaseSceneMediator::rollScreen(bool check) {
    rollSpeed = 0;
    if (!myRole || !camera_) return;
    rt::Rect camera = scrollRect();
    const double facing = myRole->skin() ? myRole->skin()->scaleX() : 1;
    const auto x = camerarule::follow(
        {myRole->x(), facing, camera.x, camera.width, halfStageWidth_, senceWidth_, stageWidth_}, check);
    if (!x) return;
    camera.x = *x;
    camera_->setScrollRect(camera);
}

// The sort is stable, so actors with equal y keep their order and do not swap places from one sort
// to the next. The door is in roles and takes part.
void BaseSceneMediator::sortRoleLevel() {
    // The actors in front of the layer's other children, higher ones (lower
    // y) behind, in one reordering of the layer.
    std::stable_sort(roles.begin(), roles.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    roleContainer_->putFirst(roles);
}

// ---------------------------------------------------------------- the scene

void BaseSceneMediator::setRoleBlack(const Role& moving) {
    // Only players is passed on, so NPCs and the door stay out of it; the packet goes out only if
    // blackenAround() returns true.
    if (blackenAround(moving, players, myRole.get())) send(PacketConst::MOUNT_BLACK_ADD_BUFF_S, moving.role()->index);
}

// Hides everything in roles while paused and shows it again afterwards. The door is hidden too,
// but as it is no Role its animation is not paused here.
void BaseSceneMediator::pausedAll(bool paused) {
    for (const auto& entry : roles) {
        if (auto actor = std::dynamic_pointer_cast<Role>(entry)) actor->pausedAnimation(paused);
        entry->setVisible(!paused);
    }
}

// Draws the scene without actors, door, go arrow or tap marker by hiding them for the draw. The
// marker stays hidden afterwards.
std::shared_ptr<rt::BitmapData> BaseSceneMediator::getBgBitmap() {
    if (!camera_) return nullptr;
    if (door_) door_->setVisible(false);
    roleContainer_->setVisible(false);
    if (goMC_) goMC_->setVisible(false);
    if (marker_) marker_->setVisible(false);
    const double scale = camera_->concatenatedMatrix().a;
    // At least 1 by 1, so a size that rounds to 0 does not ask for an empty bitmap.
    const int w = std::max(1, int(std::lround(stageWidth_ * IosTool::scale)));
    const int h = std::max(1, int(std::lround(stageHeight_ * IosTool::scale)));
    auto picture = std::make_shared<rt::BitmapData>(w, h, true, 0);
    picture->draw(*camera_, rt::Matrix::scaling(scale, scale));
    if (door_) door_->setVisible(true);
    roleContainer_->setVisible(true);
    if (goMC_) goMC_->setVisible(true);
    return picture;
}

// The clip is stopped as well as hidden, so it does not play on out of sight.
void BaseSceneMediator::setGoMcVisible(bool visible) {
    if (!goMC_) return;
    goMC_->setVisible(visible);
    if (visible) goMC_->play();
    else goMC_->stop();
}

void BaseSceneMediator::createAutoDoor() {
    auto door = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(SKIN_LIBRARY, DOOR_CLASS));
    if (!door) {
        rt::trace(getMediatorName() + ":", "no door clip", DOOR_CLASS, "in", SKIN_LIBRARY, "; the scene has no door");
        return;
    }
    door->setName("door");
    door->setPosition(senceWidth_ - DOOR_FROM_RIGHT, DOOR_Y);
    // The frame label follows the door's half of the picture: in one 1000 wide, x 900 shows
    // "right" and x 500 "left".
    door->gotoAndStop(door->x() > int(senceWidth_) / 2 ? "right" : "left");
    setDoor(door);
}

// Listeners of the former door go before the new one is taken; a null door leaves the scene
// without one. The door joins the actor layer and roles, so figures pass in front of or behind it
// by their y.
void BaseSceneMediator::setDoor(std::shared_ptr<rt::MovieClip> door) {
    doorListeners_.clear();
    door_ = std::move(door);
    if (!door_) return;
    door_->setButtonMode(true);
    roleContainer_->addChild(door_);
    roles.push_back(door_);
    doorListeners_.listen(*door_, rt::MouseEvent::CLICK, [this](rt::Event&) { doorHandle(); });
}

// ---------------------------------------------------------------- notes

std::vector<std::string> BaseSceneMediator::listNotificationInterests() const {
    // Has to name the notes that handleNotification() handles; a note handled there needs an entry
    // here too.
    return {EventConst::PAUSED_ANIMATION_MOBILE};
}

void BaseSceneMediator::handleNotification(const rt::Notification& note) {
    // body() gives null for any other note, which is then ignored. The player's figure is made to
    // stand both on pausing and on resuming.
    if (const bool* paused = note.body(EventConst::PAUSED_ANIMATION_MOBILE)) {
        standMyRole();
        pausedAll(*paused);
    }
}
