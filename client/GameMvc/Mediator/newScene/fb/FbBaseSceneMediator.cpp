/*
 * Plays one room at a time on display layers that outlive it. initChildUI binds the overlays once;
 * setBG clears the old room and hangs the layers in the new picture; setRoomVo applies the room's
 * rules and must come second, because the clear inside setBG drops the record. From then on a
 * timer drives onFrameHandler (line-up, actor steps, contacts, depth sort, scroll pad), and a
 * display listener runs cullActors. Both share the actors_ list, which is why clear, which may be
 * called from inside an actor's step, releases it through releaseActors.
 */
#include "GameMvc/Mediator/newScene/fb/FbBaseSceneMediator.h"

#include <algorithm>
#include <utility>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/newScene/CameraRule.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/newSence/RoomRule.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/PointTool.h"
#include "tool/SceneTool.h"
#include "tool/map/AStar.h"
#include "tool/map/MapTileModel.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/Role.h"

namespace {

std::shared_ptr<rt::Sprite> layer(const char* name) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    return s;
}

// Uses the width the object has now: a 200 wide button on an 800 wide stage lands at x 300. It has
// to be called again when the stage width changes, as resizeHandle does.
void centreX(rt::DisplayObject* d, double stageWidth, double y) {
    if (!d) return;
    d->setPosition((stageWidth - d->width()) / 2, y);
}

// The parent test matters because setChildIndex may only move a child of that very container; a
// part nested deeper in the skin stays where it is.
void raise(rt::DisplayObjectContainer* parent, rt::DisplayObject* child) {
    if (parent && child && child->parent() == parent) parent->setChildIndex(child, parent->numChildren() - 1);
}

}  // namespace

// The layers are made here and not at binding, so the methods that use them, the destructor's
// stopLoop among them, need no null test.
FbBaseSceneMediator::FbBaseSceneMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)),
      component_(layer("component")),
      mHaloContainer_(layer("mHaloContainer")),
      haloContainer_(layer("haloContainer")),
      roleBgContainer_(layer("roleBgContainer")),
      roleContainer_(layer("roleContainer")),
      nearContainer_(layer("nearContainer")),
      mapTileModel_(std::make_shared<MapTileModel>()) {}

// The timer and the cull listener call back with a bare this, so both must be stopped before the
// members go.
FbBaseSceneMediator::~FbBaseSceneMediator() { stopLoop(); }

double FbBaseSceneMediator::stageWidth() const {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

// ---------------------------------------------------------------- binding

void FbBaseSceneMediator::initChildUI() {
    auto* view = viewContainer();
    if (!view) return;
    view->addChildAt(component_, 0);
    // The seat marks of the three monster group slots.
    monsterStands_.clear();
    // A group is stored even when the skin is missing, so monsterStands_ has SEAT_MARK_GROUPS
    // entries after binding, some perhaps empty. The groups are only kept here, not put on a
    // layer.
    for (int g = 0; g < SEAT_MARK_GROUPS; ++g) {
        auto group = rt::make<rt::Sprite>();
        for (const rt::Point& seat : PointTool::R_Points) {
            if (auto mark = rt::createSkin(CITY_LIBRARY, "MonsterStandSkin")) {
                mark->setPosition(seat.x, seat.y);
                group->addChild(mark);
            }
        }
        monsterStands_.push_back(group);
    }
    mouseMc_ = rt::createSkin(CITY_LIBRARY, "MoveMouseSkin");
    // An empty sprite stands in for a missing skin, so the marker can be placed and added without
    // further tests.
    if (!mouseMc_) mouseMc_ = rt::make<rt::Sprite>();
    mouseMc_->setVisible(false);
    // The marker lies over the room, so with the mouse enabled it would take the clicks meant for
    // what is beneath it.
    if (auto* touch = dynamic_cast<rt::InteractiveObject*>(mouseMc_.get())) touch->setMouseEnabled(false);
    component_->addChild(mouseMc_);
    bindOverlays();
    bindPanels();
    frameTimer_.stop();
    listeners_.listen(*component_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (auto* m = e.as<rt::MouseEvent>()) roleMoveHandler(*m);
    });
    // The result clip and the arrows, on top (a missing one: one line).
    auto clip = [&](const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(view, name, getMediatorName()));
    };
    fightResultMC_ = clip("fightResultMC");
    goMC_ = clip("goMC");
    goMC1_ = clip("goMC1");
    if (fightResultMC_) {
        fightResultMC_->stop();
        fightResultMC_->setY(RESULT_Y);
        fightResultMC_->setVisible(false);
        raise(view, fightResultMC_.get());
    }
    // Raised after the result clip, so the arrows end up above it.
    for (const auto& arrow : {goMC_, goMC1_})
        if (arrow) raise(view, arrow.get());
    if (goMC_) {
        goMC_->setMouseEnabled(false);
        goMC_->setMouseChildren(false);
    }
    // "hide" equals neither arrow's label, so this stops and hides both and gives them their first
    // position.
    setGoMcType("hide");
}

void FbBaseSceneMediator::bindOverlays() {
    auto* view = viewContainer();
    const double w = stageWidth();
    playerSetComp_ = rt::createSkin(CITY_LIBRARY, "ScrollScreenSkin");
    if (playerSetComp_) {
        centreX(playerSetComp_.get(), w, PLAYER_ROLL_Y);
        playerSetComp_->setVisible(false);
        view->addChild(playerSetComp_);
        if (auto* pad = dynamic_cast<rt::DisplayObjectContainer*>(playerSetComp_.get())) {
            // The sign is the direction: -10 moves the camera left by 10 px per 33 ms, 10 moves it
            // right.
            const std::pair<const char*, double> buttons[] = {{"leftBtn", -ROLL_SPEED}, {"rightBtn", ROLL_SPEED}};
            for (const auto& [name, speed] : buttons)
                if (auto btn = rt::skinPart(pad, name, getMediatorName())) {
                    const double s = speed;
                    listeners_.listen(*btn, rt::MouseEvent::MOUSE_DOWN,
                                      [this, s](rt::Event&) { scrollPadPressed(s, false); });
                }
            if (auto back = rt::skinPart(pad, "backBtn", getMediatorName()))
                listeners_.listen(*back, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { scrollPadPressed(0, true); });
            // MOUSE_OUT counts as a release as well: when the pointer leaves a held button, the
            // button gets no MOUSE_UP and the pan would run on.
            for (const char* name : {"leftBtn", "rightBtn", "backBtn"})
                if (auto btn = pad->getChildByName(name))
                    for (const char* type : {rt::MouseEvent::MOUSE_UP, rt::MouseEvent::MOUSE_OUT})
                        listeners_.listen(*btn, type, [this](rt::Event&) { setRollSpeed(0); });
        }
    } else {
        rt::trace(getMediatorName() + ": no ScrollScreenSkin in", CITY_LIBRARY, "; the room has no scroll pad");
    }
    startOrReadBtn_ = rt::createSkin(SKIN_LIBRARY, "ReadyOrStartBtnSkin");
    if (startOrReadBtn_) {
        centreX(startOrReadBtn_.get(), w, START_BTN_Y);
        startOrReadBtn_->setVisible(false);
        view->addChild(startOrReadBtn_);
    }
    fightResultComponent_ = rt::createSkin(SKIN_LIBRARY, "FbFightResultSkin");
    if (fightResultComponent_) {
        fightResultComponent_->setVisible(false);
        view->addChild(fightResultComponent_);
    }
}

void FbBaseSceneMediator::scrollPadPressed(double speed, bool centre) {
    if (centre) rollScreen(false);
    else setRollSpeed(speed);
}

// ---------------------------------------------------------------- a room

void FbBaseSceneMediator::setBG(std::shared_ptr<rt::Sprite> bg) {
    // Refused before anything is touched, so a room already standing stays as it is.
    if (!hasComponent() || !bg) {
        rt::trace(getMediatorName() + ": no view or no room picture; the room is not built");
        return;
    }
    const double w = stageWidth();
    component_->setVisible(true);
    if (fightResultMC_) fightResultMC_->setX((w - RESULT_WIDTH) / 2);
    // Must come before the new values are stored: clear resets bgMc_, bgContainer_ and hotZone_,
    // and empties the actor lists.
    clear();
    halfStageWidth_ = w / 2;
    // Measured before the layers are added below, so that nothing on them can widen the room. The
    // camera's limits are worked out from this width.
    senceWidth_ = bg->width();
    bgMc_ = bg;
    component_->addChildAt(bgMc_, 0);
    bgContainer_ = bg->getChildByName(SceneTool::PICTURE);
    // The picture goes above the walk mask and hides it; the layers added next then lie above the
    // picture in the order of the list.
    if (bgContainer_) raise(bg.get(), bgContainer_.get());
    for (const auto& l : {mHaloContainer_, haloContainer_, roleBgContainer_, roleContainer_, nearContainer_})
        bg->addChild(l);
    auto mask = std::dynamic_pointer_cast<rt::Bitmap>(bg->getChildByName(SceneTool::WALK_MASK));
    hotZone_ = mask ? mask->bitmapData() : nullptr;
    if (!hotZone_) rt::trace(getMediatorName() + ": the room picture has no walk mask; nothing is walkable");
    if (bgContainer_) bgContainer_->setX(0);
    roleContainer_->setX(0);
    // Has to be true before the loop runs, since onFrameHandler steps no actor and cullActors
    // returns at once while it is false.
    inScene_ = true;
    addPanels();
    startLoop();
}

void FbBaseSceneMediator::setRoomVo(RoomVOPtr room) {
    roomVo = std::move(room);
    // A null room is stored and nothing else happens: panels, arrows and layers keep their state.
    if (!roomVo) return;
    navigationMapVisible();
    messFightInfoVisible();
    armyJunkInfoVisible();
    const RoomRule& rule = RoomRule::of(roomVo->roomType);
    if (rule.arrows && roomVo->rType == 1) setGoMcType(ARROW_RIGHT);
    else if (rule.arrows && roomVo->rType == 2) setGoMcType(ARROW_LEFT);
    else setGoMcType("hide");
    const bool halos = rule.haloLayers;
    haloContainer_->setVisible(halos);
    mHaloContainer_->setVisible(halos);
    auto boss = rt::find<FBWorldBossProxy>();
    // A copy taken at this moment; a later change in the proxy shows here only after the next
    // setRoomVo.
    worldBossHasFight_ = boss && boss->worldBossHasFight;
    // Comes last, so that an override finds the record, the arrows, the layers and the boss flag
    // already set.
    roomSet();
}

void FbBaseSceneMediator::emptyLayer(rt::Sprite& layer) {
    // Each pass takes child 0 off, which ends the loop. A Role gets removeSelf first; the parent
    // test then avoids removing it a second time if that has already taken it off the layer. The
    // local pointer keeps the child whole meanwhile.
    while (layer.numChildren() > 0) {
        auto child = layer.getChildAt(0);
        if (auto actor = std::dynamic_pointer_cast<Role>(child)) actor->removeSelf();
        if (child->parent() == &layer) layer.removeChild(child);
    }
}

void FbBaseSceneMediator::clear() {
    if (!hasComponent()) return;
    sortRole_ = false;
    // Must run while the actors are still on the layer: stopLoop wakes and uncovers the children
    // it finds there, and an actor taken off earlier would stay culled.
    stopLoop();
    // The room type's own teardown still finds the record and the actors here; roomCleared at the
    // end finds neither.
    if (roomVo) roomClearing();
    setRollSpeed(0);
    if (myRole) {
        myRole->removeSelf();
        myRole.reset();
    }
    emptyLayer(*mHaloContainer_);
    emptyLayer(*roleBgContainer_);
    emptyLayer(*roleContainer_);
    emptyLayer(*nearContainer_);
    if (mouseMc_) mouseMc_->setVisible(false);
    for (const auto& l : {mHaloContainer_, roleBgContainer_, roleContainer_})
        if (l->parent()) l->parent()->removeChild(l);
    if (bgMc_ && bgMc_->parent()) bgMc_->parent()->removeChild(bgMc_);
    bgMc_.reset();
    bgContainer_.reset();
    // With timeIndex at 5 both notes and the interval survive this clear; at 0 they go. The loop
    // runs over pointers to the members, so that reset empties the members and not copies.
    if (timeIndex <= 0) {
        matchNoteTimer.stop();
        for (auto* note : {&matchNoteView, &startNoteView}) {
            if (*note && (*note)->parent()) (*note)->parent()->removeChild(*note);
            note->reset();
        }
    }
    releaseActors();
    roles.clear();
    players.clear();
    heros.clear();
    teamOtherRoles.clear();
    enmiterRoles.clear();
    monsterRoles.clear();
    doors.clear();
    treasureComponentArr.clear();
    hotZone_.reset();
    component_->setScrollRect(rt::Rect{0, 0, stageWidth(), double(STAGE_HEIGHT)});
    // Sent while roomVo and inScene_ still hold the old room, so a listener that reads them during
    // this note sees that room.
    send(EventConst::OTHER_INFO, GeneralVOPtr{});
    roomVo.reset();
    inScene_ = false;
    removePanels();
    roomCleared();
}

// ---------------------------------------------------------------- figures

std::shared_ptr<Role> FbBaseSceneMediator::getRoleById(int32_t generalId) const {
    if (myRole && myRole->role() && coreOf(*myRole->role()).id == generalId) return myRole;
    for (const auto& hero : heros)
        if (hero && hero->role() && coreOf(*hero->role()).id == generalId) return hero;
    return nullptr;
}

std::shared_ptr<Role> FbBaseSceneMediator::getRoleByIndex(const std::string& index2) const {
    // Searches in child order, so if two figures share a key, the one further back wins.
    for (const auto& child : roleContainer_->children())
        if (auto actor = std::dynamic_pointer_cast<Role>(child);
            actor && actor->role() && coreOf(*actor->role()).index2 == index2)
            return actor;
    return nullptr;
}

void FbBaseSceneMediator::addRole(std::shared_ptr<Role> role) {
    if (!role) return;
    // The layer draws and steps the figure, while roles decides its depth: one that is on the
    // layer but not in roles is never sorted by y.
    roleContainer_->addChild(role);
    roles.push_back(role);
    players.push_back(std::move(role));
}

// -1 keeps "no own role" apart from 0, which the loop takes as standing.
int32_t FbBaseSceneMediator::myRoleState() const { return myRole ? myRole->state : -1; }

void FbBaseSceneMediator::setMyRoleState(int32_t state) {
    if (myRole) myRole->state = state;
}

// ---------------------------------------------------------------- the camera

rt::Rect FbBaseSceneMediator::scrollRect() const {
    if (component_->scrollRect()) return *component_->scrollRect();
    return {0, 0, stageWidth(), double(STAGE_HEIGHT)};
}

void FbBaseSceneMediator::rollScreen(bool check) {
    // Ends a manual pan first, even without an own role, so that the pan and the follow never pull
    // the camera against each other.
    setRollSpeed(0);
    if (!myRole) return;
    rt::Rect camera = scrollRect();
    const double facing = myRole->skin() ? myRole->skin()->scaleX() : 1;
    const auto x = camerarule::follow(
        {myRole->x(), facing, camera.x, camera.width, halfStageWidth_, senceWidth_, stageWidth()}, check);
    // Tests for a missing result, which leaves the camera alone; a camera x of 0 is a valid result
    // and is applied.
    if (!x) return;
    camera.x = *x;
    component_->setScrollRect(camera);
}

void FbBaseSceneMediator::setRollSpeed(double v) {
    rollSpeed_ = v;
    if (v == 0) lastRollTime_ = 0;
}

void FbBaseSceneMediator::playerRollScreen() {
    const double now = rt::Runtime::get().nowMs();
    double step = rollSpeed_;
    // At speed 10, a step 66 ms after the last one moves 20 px, so a late timer does not slow the
    // pan. The first step after a reset has no earlier time and moves the plain 10 px.
    if (lastRollTime_ > 0) step = rollSpeed_ * (now - lastRollTime_) / TIME_DELAY;
    lastRollTime_ = now;
    rt::Rect camera = scrollRect();
    camera.x = camerarule::pan(camera.x, step, senceWidth_, stageWidth());
    component_->setScrollRect(camera);
}

void FbBaseSceneMediator::setPlayerSetCompVisible(bool visible) {
    if (!playerSetComp_ || playerSetComp_->visible() == visible) return;
    playerSetComp_->setVisible(visible);
    // With the pad hidden there is no button left to release, so the pan has to end here.
    if (!visible) setRollSpeed(0);
}

// ---------------------------------------------------------------- the loop

void FbBaseSceneMediator::startLoop() {
    // Lets a second start replace the first one instead of adding another cull listener.
    stopLoop();
    frameTimer_.every(TIME_DELAY, [this] { onFrameHandler(); });
    cullListener_.listen(*roleContainer_, rt::Event::EXIT_FRAME, [this](rt::Event&) { cullActors(); });
}

void FbBaseSceneMediator::syncActors() {
    const auto& children = roleContainer_->children();
    // Compares by identity and order, so the usual frame costs one pass over the pointers. A
    // rebuild casts each child once and sets culledAt to 0, which drops the earlier cull
    // decisions.
    bool same = children.size() == actors_.size();
    for (size_t i = 0; same && i < children.size(); ++i) same = children[i] == actors_[i].child;
    if (same) return;
    actors_.clear();
    actors_.reserve(children.size());
    for (const auto& child : children) actors_.push_back({child, dynamic_cast<Role*>(child.get()), 0});
}

void FbBaseSceneMediator::releaseActors() {
    culledFor_ = {};
    // A clear can come from an actor's own onFrame. Emptying the list then could destroy the actor
    // that is still running and would pull the list from under the loop, so only a flag is set and
    // the end of the pass empties it.
    if (stepping_) releaseAfterStep_ = true;
    else actors_.clear();
}

void FbBaseSceneMediator::cullActors() {
    if (!inScene_ || !bgMc_) return;
    syncActors();
    const rt::Rect camera = scrollRect();
    // Only with no scale or rotation on the clip and the layer is an actor's x in the camera's
    // space a plain sum of offsets. Otherwise the quick test would be wrong, and below nothing is
    // culled.
    const bool plain = bgMc_->scaleX() == 1 && bgMc_->scaleY() == 1 && bgMc_->rotation() == 0 &&
                       roleContainer_->scaleX() == 1 && roleContainer_->scaleY() == 1 &&
                       roleContainer_->rotation() == 0;
    // An actor's place in the camera's space goes through the layer and the
    // room clip; a change of either (or of the camera) decides again for all.
    const CullView view{camera, bgMc_.get(), bgMc_->changeStamp(), roleContainer_->changeStamp(), plain};
    // Compared before culledFor_ is overwritten. After stopLoop or releaseActors the stored view
    // has a null room, which no real view equals, so everyone is decided again.
    const bool again = !(view == culledFor_);
    culledFor_ = view;
    const double offset = bgMc_->x() + roleContainer_->x();
    const rt::Rect seen{camera.x - CULL_MARGIN, camera.y - CULL_MARGIN, camera.width + 2 * CULL_MARGIN,
                        camera.height + 2 * CULL_MARGIN};
    for (ActorEntry& entry : actors_) {
        rt::DisplayObject& actor = *entry.child;
        // Nothing in it moved or changed since the last decision.
        if (!again && entry.culledAt == actor.subtreeStamp()) continue;
        bool far = false, out = false;
        if (plain) {
            const double x = actor.x() + offset;
            // With the camera at x 800 and 800 wide, an actor left of 0 or right of 2400 is far
            // and its bounds are not asked for. One at 1700 is measured, and is culled if its
            // bounds miss the range 736 to 1664.
            far = x < camera.x - camera.width || x > camera.right() + camera.width;
            out = far || !actor.getBounds(component_.get()).intersects(seen);
        }
        actor.setDormant(far);
        actor.setCulled(out);
        // Read after the two setters, so that whatever they do to the stamp is not taken for a
        // change of the actor at the next cull.
        entry.culledAt = actor.subtreeStamp();
    }
}

void FbBaseSceneMediator::equip(Role& actor) const {
    // The mask is the current room's, so an actor must be equipped after setBG. The tile model is
    // shared by all path finders.
    actor.hitTestZone = hotZone_;
    actor.screenComp = component_;
    actor.aStar = std::make_shared<AStar>(mapTileModel_, PATH_TRIES);
}

void FbBaseSceneMediator::stopLoop() {
    frameTimer_.stop();
    cullListener_.clear();
    culledFor_ = {};
    // With the cull listener gone nothing else would wake these actors, so they are all made
    // visible and live again.
    for (const auto& actor : roleContainer_->children()) {
        actor->setDormant(false);
        actor->setCulled(false);
    }
}

void FbBaseSceneMediator::onFrameHandler() {
    const int32_t rType = roomVo ? roomVo->rType : 0;
    const bool waitingRoom = rType == 1 || rType == 2;
    // 1. Line-up and fight start.
    if (!waitingRoom) {
        if (ready) {
            // True for an empty hero list too, so an own role without followers does not wait.
            const bool seated = std::all_of(heros.begin(), heros.end(), [](const auto& h) { return h->AiState == 7; });
            if (fightMoveOver() && myRole && myRole->state == 0 && seated) {
                // The request is out: walking, taps and contacts stop until
                // the fight screen sets inFight (the flag only, no setter).
                startFight();
                // startFight is a hook that may take ready back; the flag goes up only if the
                // line-up still stands afterwards.
                if (ready) SceneFight::setSceneInFight(true);
            }
        } else if (!inFight()) {
            if (myRole && myRole->state == 0) updataFormation();
            else setHaloVisible(false);
        }
    } else if (haloContainer_->visible() && haloVisible()) {
        setHaloVisible(false);
    }
    // 2. Actors: those on the layer when the pass begins, each while it is
    // still there (the entries keep them whole meanwhile).
    syncActors();
    {
        // The pass ends here however a step ends; a clear during it lets go
        // of the entries then.
        struct Pass {
            FbBaseSceneMediator& room;
            ~Pass() {
                room.stepping_ = false;
                if (std::exchange(room.releaseAfterStep_, false)) room.actors_.clear();
            }
        } pass{*this};
        stepping_ = true;
        // inScene_ is asked before each step, since any step may clear the room. If a step also
        // builds the next room, inScene_ is true again, and the parent test below passes over the
        // old actors that clear took off.
        for (size_t i = 0; inScene_ && i < actors_.size(); ++i) {
            Role* actor = actors_[i].role;
            // The step itself happens in this condition. A true result from onFrame asks for the
            // camera to follow, but the room may have ended during the step, hence the second look
            // at inScene_.
            if (!actor || actor->parent() != roleContainer_.get() || !actor->onFrame() || !inScene_) continue;
            rollScreen();
            const bool team = roomVo && roomVo->isTeam;
            if (!team && !inFight() && RoomRule::of(roomVo ? roomVo->roomType : 0).lineTest) alongFightTest();
        }
    }
    if (!inScene_) return;
    // 3. Contacts and the depth sort.
    const double now = rt::Runtime::get().nowMs();
    // The wait must exceed 500 ms: with steps exactly 33 ms apart, 15 make 495 and the 16th, at
    // 528, runs the tests.
    if (!inFight() && now - sortTime_ > SORT_DELAY) {
        if ((roomVo && roomVo->isTeam) || RoomRule::of(roomVo ? roomVo->roomType : 0).contacts()) fightTest();
        sortTimerOut();
        sortTime_ = now;
    }
    // 4. The scroll pad.
    const bool standing = myRole && myRole->state == 0;
    const bool padRoom = !roomVo || RoomRule::in(RoomRule::of(roomVo->roomType).scrollPad, roomVo->rType);
    // There must be something to pan: with an 800 wide camera a room of 1187 qualifies and one of
    // 800 does not.
    const bool pad = standing && !inFight() && !ready && senceWidth_ > scrollRect().width && padRoom;
    // Placed before the pan step: hiding the pad sets rollSpeed_ to 0, so no further step is made
    // in this frame.
    setPlayerSetCompVisible(pad && allowPlayerRoll);
    // 5. A manual pan.
    if (rollSpeed_ != 0) playerRollScreen();
    // 6. The cross-fire trap.
    if (!inFight()) crossFireTest();
}

void FbBaseSceneMediator::sortTimerOut() {
    if (sortRole_) sortRoleLevel();
}

void FbBaseSceneMediator::sortRoleLevel() {
    // Stable, so that figures at the same y keep their order and do not flicker past each other at
    // each sort. The comparison reads y directly, so roles must hold no null.
    std::stable_sort(roles.begin(), roles.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    roleContainer_->putFirst(roles);
}

// ---------------------------------------------------------------- panels

bool FbBaseSceneMediator::navigationMapShown() const {
    return roomVo && !inFight() && RoomRule::in(RoomRule::of(roomVo->roomType).miniMap, roomVo->rType);
}

bool FbBaseSceneMediator::messFightInfoShown() const {
    // The row holds a single info value, so this panel and the gathering's are never wanted
    // together.
    return roomVo && !inFight() && RoomRule::of(roomVo->roomType).info == RoomRule::Info::Mess;
}

bool FbBaseSceneMediator::armyJunkInfoShown() const {
    return roomVo && !inFight() && RoomRule::of(roomVo->roomType).info == RoomRule::Info::Gather;
}

void FbBaseSceneMediator::setGoMcType(const std::string& type) {
    const double w = stageWidth();
    for (const auto& [arrow, label] : {std::pair{goMC_, ARROW_RIGHT}, std::pair{goMC1_, ARROW_LEFT}}) {
        if (!arrow) continue;
        const bool on = type == label;
        arrow->setVisible(on);
        if (on) arrow->play();
        else arrow->stop();
    }
    // Measured from the right edge, so the position moves with the stage: x 275 at a width of 800.
    // The left arrow's place is fixed.
    if (goMC_) goMC_->setPosition(w - GO_RIGHT_FROM_EDGE, GO_Y);
    if (goMC1_) goMC1_->setPosition(GO_LEFT_X, GO_Y);
}

void FbBaseSceneMediator::resizeHandle(rt::Event*) {
    const double w = stageWidth();
    if (fightResultMC_) fightResultMC_->setX((w - RESULT_WIDTH) / 2);
    if (isStage() && inScene_) {
        // rollScreen below reads this value, so it is renewed before the camera follows.
        halfStageWidth_ = w / 2;
        rt::Rect camera = scrollRect();
        camera.width = w;
        camera.height = STAGE_HEIGHT;
        // Keeps the right edge inside the room when the stage grows: in a room of 1187 with the
        // camera at x 387, widening from 800 to 1000 would reach 1387, so x drops to 187.
        if (camera.x + camera.width > senceWidth_) camera.x = senceWidth_ - camera.width;
        component_->setScrollRect(camera);
        if (myRole) rollScreen();
    }
    centreX(playerSetComp_.get(), w, PLAYER_ROLL_Y);
    centreX(startOrReadBtn_.get(), w, START_BTN_Y);
    setGoMcType();
}

void FbBaseSceneMediator::removeFightResultMC() {
    // The base part runs even when the skin has no result clip.
    SceneFight::removeFightResultMC();
    if (!fightResultMC_) return;
    fightResultMC_->stop();
    fightResultMC_->setVisible(false);
}

void FbBaseSceneMediator::resultMcVisible(int v) {
    if (v == 0) removeFightResultMC();
}

// ---------------------------------------------------------------- notes

std::vector<std::string> FbBaseSceneMediator::listNotificationInterests() const {
    // Has to match the branches of handleNotification: a note added to one needs its entry in the
    // other.
    return {EventConst::FB_SET_HIDE_OTHER_EVENT, EventConst::START_BTN_ENABLE_STATE_EVENT,
            EventConst::FB_PORT_DOOR_CLICK_EVENT, EventConst::QUIT_FB_OUT_EVENT};
}

void FbBaseSceneMediator::handleNotification(const rt::Notification& note) {
    // body also yields the payload, so the door and hide branches need one to be entered, while
    // the two tested with is act on the name alone.
    if (const auto* door = note.body(EventConst::FB_PORT_DOOR_CLICK_EVENT)) portDoorClick(*door);
    else if (note.is(EventConst::QUIT_FB_OUT_EVENT)) outFb();
    else if (const auto* hide = note.body(EventConst::FB_SET_HIDE_OTHER_EVENT)) setTopBarHideOther(*hide);
    else if (note.is(EventConst::START_BTN_ENABLE_STATE_EVENT)) refreshStartBtn();
}
