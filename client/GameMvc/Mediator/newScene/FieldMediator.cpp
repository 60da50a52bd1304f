/*
 * Builds the field's panel, buttons and seat markers, fills the scene with the party and the
 * monster groups, and handles walking, the tutorial door and leaving. setBG() inserts the halo
 * layers and asks for the heroes, initMonster() places the groups and arms the first one, and
 * clear() undoes both before the next field. The fight and halo code works on the same state:
 * ready and the fight state block taps, curGroupId_ picks the group in monsterArr_, and each
 * figure is held in roles as well as in its own list. Leaving runs through leaveField(), which may
 * ask first, and ends in leaveNow().
 */
#include "GameMvc/Mediator/newScene/FieldMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/fight/FightReportProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/IosTool.h"
#include "tool/PointTool.h"
#include "view/fight/TopBarComponent.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/HaloCell.h"
#include "view/newScene/TreasureComponent.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

// Progress still at the first gate. Without the proxy the player counts as experienced, so nothing
// is hidden.
bool isBrandNewPlayer() {
    auto gates = rt::find<MapGateProxy>();
    return gates && gates->maxNote == 1;
}

// Gate kinds whose leaving asks first and whose entry starts the auto-walk.
bool fightingKind(int32_t diffcult) { return diffcult == 1 || diffcult == 2 || diffcult == 3 || diffcult == 5; }

void showPart(const std::shared_ptr<rt::DisplayObject>& part, bool shown) {
    if (part) part->setVisible(shown);
}

}  // namespace

FieldMediator::FieldMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseSceneMediator(name, std::move(view)),
      haloContainer_(rt::make<rt::Sprite>()),
      mHaloContainer_(rt::make<rt::Sprite>()) {
    isAutoDoor = false;
    // Walks in the field are not reported to the server, unlike those in the city.
    tellServer_ = false;
    allowPlayerRoll = false;
    haloContainer_->setName("haloContainer");
    mHaloContainer_->setName("mHaloContainer");
}

// ---------------------------------------------------------------- building

void FieldMediator::initChildUI() {
    // Creates the parts that live as long as the view. The markers are appended to their sets, so
    // this must run once per view.
    BaseSceneMediator::initChildUI();
    auto* view = viewContainer();
    if (!view) return;
    buildPanel();
    takeResultClip();
    for (auto& set : mHalos_) {
        for (int seat = 0; seat < 9; ++seat) {
            auto marker = rt::createSkin(SKIN_LIBRARY, MARKER_CLASS);
            // Without the marker skin the set stays empty; initMonster() loops over the set's real
            // size and simply shows no markers.
            if (!marker) break;
            // Markers lie on the ground the player taps, so they must not catch the mouse
            // themselves.
            if (auto* touch = dynamic_cast<rt::InteractiveObject*>(marker.get())) touch->setMouseEnabled(false);
            set.push_back(marker);
        }
    }
    startFightBtn_ = view->getChildByName("startFightBtn");
    backCityBtn_ = view->getChildByName("backCityBtn");
    arrow_ = view->getChildByName("arrow");
    for (const auto& part : {startFightBtn_, backCityBtn_, arrow_}) showPart(part, false);
    auto barSkin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(SKIN_LIBRARY, "TopBarSkin"));
    auto digits = rt::getSkinClass(SKIN_LIBRARY, "totalPointNumBitmapData").picture();
    // The bar needs both its skin and the digit picture. If one is missing topBar_ stays null,
    // which is why its users test it.
    if (barSkin && digits) {
        topBar_ = rt::make<TopBarComponent>(barSkin, digits);
        topBar_->setY(TOP_BAR_Y);
        topBar_->setVisible(false);
        view->addChild(topBar_);
    }
    // The bar was just added on top, so the buttons are raised above it again.
    for (const auto& button : {startFightBtn_, backCityBtn_})
        if (button) view->setChildIndex(button.get(), view->numChildren() - 1);
    // This listener stays for good, whereas the start button gets its own from setButtonVisible()
    // each time it is shown.
    if (backCityBtn_)
        panelListeners_.listen(*backCityBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { leaveField(); });
}

// Sets up the top-right panel and sorts its buttons into two sets: the first holds quit alone, the
// second quit and report. setRightBackState() picks between them.
void FieldMediator::buildPanel() {
    rightBackSp_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(SKIN_LIBRARY, PANEL_CLASS));
    if (!rightBackSp_) {
        rt::trace("FieldMediator: no", PANEL_CLASS, "in", SKIN_LIBRARY, "; the field has no top-right panel");
        return;
    }
    auto hideTeam = rightBackSp_->getChildByName("hideTeam_btn");
    auto report = rightBackSp_->getChildByName("guide_btn");
    auto quit = rightBackSp_->getChildByName("cf_quit_btn");
    auto name = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rightBackSp_->getChildByName("name_mc"));
    showPart(hideTeam, false);
    if (report) report->setPosition(60, 35);
    if (name) {
        name->setPosition(stageWidth() / 2 - name->width() / 2, name->height() / 2);
        fieldName_ = std::dynamic_pointer_cast<rt::TextField>(name->getChildByName("nameLabel"));
    }
    if (quit) {
        panelListeners_.listen(*quit, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
            // Keeps the press from bubbling up to the parents, where it could count as a tap on
            // the scene.
            e.stopPropagation();
            leaveField();
        });
        rightBackBtnArr_[0].push_back(quit);
        rightBackBtnArr_[1].push_back(quit);
    }
    if (report) {
        panelListeners_.listen(*report, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
            e.stopPropagation();
            // The list for this field is requested before the board opens; without a field the
            // board opens with no new request.
            if (auto reports = rt::find<FightReportProxy>(); reports && fieldVo_)
                reports->getFightReportList(int32_t(fieldVo_->id));
            send(EventConst::SHOW_UI, &GameConst::FIGHT_REPORT_CONST);
        });
        rightBackBtnArr_[1].push_back(report);
    }
    rightBackSp_->setPosition(1, 1);
    viewContainer()->addChild(rightBackSp_);
    // Both buttons start hidden, until a state of 1 or 2 is set.
    setRightBackState(0);
}

// ---------------------------------------------------------------- set-up

void FieldMediator::setBG(std::shared_ptr<rt::Sprite> clip) {
    // The base class puts the picture in first, since the layers below are inserted into its scene
    // clip.
    BaseSceneMediator::setBG(std::move(clip));
    if (!inScene()) return;
    // For a new player the role, gate clip and markers stay hidden and walking is off until
    // myRoleVisible() is called.
    if (isBrandNewPlayer()) {
        if (myRole) myRole->setVisible(false);
        allowMove = false;
        setGoMcVisible(false);
        mHaloContainer_->setVisible(false);
    }
    if (auto scene = sceneClip()) {
        // Both layers go directly under the figures. With the role container at index 2, the
        // markers take 2, the halos 3 and the figures move up to 4.
        const int below = scene->getChildIndex(roleContainer().get());
        scene->addChildAt(mHaloContainer_, below);
        scene->addChildAt(haloContainer_, below + 1);
    }
    // Sent last, when role container and halo layers are in their places for the heroes.
    send(EventConst::HERO_ROLE_INIT);
}

void FieldMediator::clear() {
    // The fight is ended while the figures still exist, because this resets the followers and
    // shows the containers again.
    if (sceneInFight()) setSceneInFight(false);
    ready = false;
    // The glide writes to the camera container, so it has to stop before the base class clears the
    // scene.
    glide_.kill();
    tweenComplete_ = true;
    fightGate_.reset();
    curFightPoint_.reset();
    // Takes the arrow out of roles and the role container, where the guide may have left it.
    unVisibleArrow();
    for (const auto& button : {startFightBtn_, backCityBtn_}) setButtonVisible(button, false);
    if (topBar_) topBar_->setVisible(false);
    clearTreasures();
    clearCell();
    if (treasureOpening) {
        send(EventConst::STOP_PROGRESS);
        treasureOpening = false;
    }
    fieldVo_.reset();
    BaseSceneMediator::clear();
    tutorialDoor_.reset();
    doorListeners_.clear();
    // The two layers outlive the scene clip and are taken out here, so that the next setBG() can
    // insert them into a new one.
    if (mHaloContainer_->parent()) mHaloContainer_->parent()->removeChild(mHaloContainer_);
    if (haloContainer_->parent()) haloContainer_->parent()->removeChild(haloContainer_);
}

void FieldMediator::setSceneName(const std::string& text) {
    if (fieldName_) fieldName_->setHtmlText(text);
    if (rightBackSp_) rightBackSp_->setX(1);
}

void FieldMediator::setRightBackState(int32_t state) {
    rightBackState_ = state;
    for (const auto& set : rightBackBtnArr_)
        for (const auto& button : set) button->setVisible(false);
    // A state outside 1 and 2 leaves the panel without buttons.
    if (state < 1 || state > 2) return;
    double used = 0;
    for (const auto& button : rightBackBtnArr_[size_t(state - 1)]) {
        button->setVisible(true);
        // Buttons are placed from the right edge inwards with 5 px between them. On a 1000 px
        // stage, a 60 px quit button lands at 940 and a 50 px report button at 1000 - 50 - 65 =
        // 885.
        button->setPosition(stageWidth() - button->width() - used, 0);
        used += button->width() + 5;
    }
}

// ---------------------------------------------------------------- actors

std::shared_ptr<Role> FieldMediator::createRole(GeneralVOPtr record, bool hasAI) {
    // A missing record falls back to skin 1.
    const std::string skin = "LF_" + std::to_string(record ? skinIdOf(*record) : 1);
    std::shared_ptr<Role> actor;
    if (hasAI) actor = Role::create<AiRole>(skin, record);
    else actor = Role::create<Role>(skin, record);
    equip(*actor);
    roleContainer()->addChild(actor);
    // Container and list belong together: code that removes a figure has to take it out of both.
    roles.push_back(actor);
    return actor;
}

void FieldMediator::addMyHero(const GeneralVOPtr& general) {
    if (!general) return;
    // One follower per general.
    if (std::any_of(heros.begin(), heros.end(),
                    [&](const auto& h) { return h->role() && coreOf(*h->role()).id == coreOf(*general).id; }))
        return;
    // The cast holds because createRole() makes an AiRole when its second argument is true.
    auto hero = std::static_pointer_cast<AiRole>(createRole(general, true));
    if (myRole) {
        // A newcomer starts on top of the own role and follows it through reference.
        hero->setPosition(myRole->x(), myRole->y());
        hero->reference = myRole;
    } else {
        hero->setPosition(0, 0);
    }
    heros.push_back(hero);
    // The halos no longer fit the party; idleLineUp() shows them again once the newcomer has taken
    // its place.
    haloContainer_->setVisible(false);
    // Someone who joins during a line-up is sent to a seat like the others (5 is TO_FIGHT_SEAT in
    // the fight code); otherwise fightStartTest() would wait for them until the time limit.
    if (ready) {
        hero->readyFight = true;
        hero->AiState = 5;
    }
}

void FieldMediator::removeMyHero(int32_t generalId) {
    auto it = std::find_if(heros.begin(), heros.end(),
                           [&](const auto& h) { return h->role() && coreOf(*h->role()).id == generalId; });
    if (it == heros.end()) return;
    // A copy keeps the follower alive after its list entry is gone, as removeSelf() is still to be
    // called on it.
    std::shared_ptr<AiRole> hero = *it;
    heros.erase(it);
    std::erase(roles, std::static_pointer_cast<rt::DisplayObject>(hero));
    hero->removeSelf();
}

// Replaces the monsters of the field. The argument must not be monsterArr_ itself, because
// clearCell() empties that list before groups is read.
void FieldMediator::initMonster(const std::vector<std::vector<GeneralVOPtr>>& groups) {
    clearCell();
    ready = false;
    const auto& anchors = senceWidth() > NARROW_PICTURE ? PointTool::monsterPoints : PointTool::monsterPointInFb;
    // Groups beyond MAX_GROUPS or beyond the last anchor get no figures and no markers.
    for (size_t i = 0; i < groups.size() && i < size_t(MAX_GROUPS) && i < anchors.size(); ++i) {
        const rt::Point anchor = anchors[i];
        for (size_t seat = 0; seat < mHalos_[i].size(); ++seat) {
            const rt::Point offset = PointTool::R_Points[seat];
            mHalos_[i][seat]->setPosition(anchor.x + offset.x, anchor.y + offset.y);
            mHaloContainer_->addChild(mHalos_[i][seat]);
        }
        for (const auto& member : groups[i]) {
            // Hidden members get no figure but remain in monsterArr_, so a hidden first member can
            // still be the gate record of the fight.
            if (!member || !placeOf(*member).visible) continue;
            // Written into the record itself, so others who hold the same record see the direction
            // too.
            placeOf(*member).dir = "R";
            auto monster = Role::create<Role>("LF_" + std::to_string(skinIdOf(*member)), member);
            const rt::Point seat = PointTool::R_Points[std::min<size_t>(placeOf(*member).seatID, 8)];
            monster->setPosition(anchor.x + seat.x, anchor.y + seat.y);
            // Mirrored to face the party, which comes from the left.
            if (monster->skin()) monster->skin()->setScaleX(-1);
            monster->setIsShowJob(true);
            monster->setHideTalkDelay(TALK_HIDE_MS);
            equip(*monster);
            roleContainer()->addChild(monster);
            roles.push_back(monster);
            gateCellArr_.push_back(monster);
        }
    }
    // Arms the trigger for the first group; fightTrigger() needs monsterArr_ as well, which is
    // filled at the end.
    setCurGroupId(0);
    setGoMcVisible(true);
    monsterArr_ = groups;
}

void FieldMediator::clearCell() {
    for (const auto& monster : gateCellArr_) {
        std::erase(roles, std::static_pointer_cast<rt::DisplayObject>(monster));
        monster->removeSelf();
    }
    gateCellArr_.clear();
    // The records go too: after the quick finish of an auto-fight no walk
    // may line up for a group that is no longer shown.
    monsterArr_.clear();
    mHaloContainer_->removeChildren();
}

// ---------------------------------------------------------------- walking

void FieldMediator::roleMoveHandler(rt::MouseEvent& e) {
    // Taps are ignored while walking is switched off, during the line-up and during a fight.
    if (!allowMove || ready || sceneInFight()) return;
    // A walk breaks off the opening of a treasure, and the player is told so.
    if (treasureOpening) {
        send(EventConst::STOP_PROGRESS);
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TREASURE_CANCEL_TEXT));
        treasureOpening = false;
    }
    // A tap takes over from a running auto-fight, which is paused before the player's own walk
    // starts.
    if (auto autoFight = rt::find<AutoFightProxy>(); autoFight && autoFight->isRun) {
        autoFight->pauseAutoFight();
        send(EventConst::AUTO_FIGHT_MOVE_STOP);
    }
    BaseSceneMediator::roleMoveHandler(e);
}

bool FieldMediator::myRoleMove(double stageX, double stageY, Role::ArriveFunction arrive) {
    // Covers walks that do not come from a tap as well: during the line-up the role must stay on
    // its way to the fight line.
    if (!myRole || myRole->readyFight) return false;
    return BaseSceneMediator::myRoleMove(stageX, stageY, std::move(arrive));
}

// Showing is a request that may be turned down. A new player does not get the clip; with monsters
// left it appears; in a cleared field it appears for ids below 4, so field 3 shows it and field 4
// does not. Code that must get round these rules calls the base method.
void FieldMediator::setGoMcVisible(bool show) {
    bool visible = show;
    if (isBrandNewPlayer()) visible = false;
    else if (show && !monstersLeft()) visible = fieldVo_ && fieldVo_->id < 4;
    BaseSceneMediator::setGoMcVisible(visible);
}

void FieldMediator::myRoleVisible() {
    if (myRole) myRole->setVisible(true);
    // The base method is used because the field's own one would still refuse while progress is at
    // the first gate.
    BaseSceneMediator::setGoMcVisible(true);
    mHaloContainer_->setVisible(true);
    allowMove = true;
}

// ---------------------------------------------------------------- the tutorial door

void FieldMediator::createDoor(double x, double y) {
    auto door = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(SKIN_LIBRARY, DOOR_CLASS));
    if (!door) {
        rt::trace("FieldMediator: no door clip", DOOR_CLASS, "in", SKIN_LIBRARY);
        return;
    }
    door->setPosition(x, y);
    door->gotoAndStop(DOOR_FRAME);
    tutorialDoor_ = door;
    // From here the base class knows the door, and doorHandle() finds it through doorMC().
    setDoor(door);
}

void FieldMediator::doorHandle() {
    if (!doorMC() || !myRole) return;
    // Further tries step towards the middle of the stage: a door at 900 on a 1000 px stage is
    // tried to its left, one at 100 to its right.
    const double step = doorMC()->x() > stageWidth() / 2 ? -DOOR_WALK_STEP : DOOR_WALK_STEP;
    walkNear(doorMC()->x(), doorMC()->y() + 20, step, DOOR_WALK_TRIES, [this] { tutorialDoorArrived(); });
}

void FieldMediator::tutorialDoorArrived() {
    // A hidden door has been used already, so a second arrival does nothing.
    if (!doorMC() || !doorMC()->visible()) return;
    doorMC()->setVisible(false);
    const uint32_t gate = fieldVo_ ? fieldVo_->id : 0;
    // Field 2 leads straight to field 3, a cleared field 3 asks the server for the way to town,
    // and the remaining cases open the gate map.
    if (gate == 2) {
        if (auto next = FieldXmlUtild::createFieldById(3)) send(PacketConst::CITY_TO_FIELD_S, *next);
    } else if (gate == 3 && !monstersLeft()) {
        send(PacketConst::CHECK_GOTO_TOWN_ABLE_S, int32_t(FIELD_3_CITY));
    } else {
        UIConstWrapper map(&GameConst::MAP_GATE_CONST);
        map.autoRemove = false;
        map.x = 0;
        map.y = 0;
        send(EventConst::SHOW_UI, map);
    }
    BaseSceneMediator::setGoMcVisible(false);
    // Closes the boards but keeps the gate map, which may have just been opened above.
    send(EventConst::REMOVE_ALLBOARD,
         BoardKeepList{BoardKeep{static_cast<const BoardDescriptor*>(&GameConst::MAP_GATE_CONST)}});
}

// ---------------------------------------------------------------- leaving

void FieldMediator::leaveField() {
    if (myRole && myRole->state == 99) {
        leaveNow();
        return;
    }
    // The question comes up only if monsters are left and the gate is of kind 1, 2, 3 or 5; a
    // cleared field is left at once.
    if (monstersLeft() && fieldVo_ && fightingKind(fieldVo_->diffcult)) {
        // Paused while the question is open. Yes ends the pause in leaveNow(), no sends the stop
        // note instead.
        send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
        AlertOptions ask;
        // Task tracing comes with the task feature; until then it never runs.
        ask.id = LEAVE_TEXT;
        ask.isMask = true;
        ask.hasNoBtn = true;
        ask.yesFun = [this] { leaveNow(); };
        ask.noFun = [this] { send(EventConst::TASK_SEARCH_FOR_STOP); };
        send(EventConst::SHOW_ALERT, ask);
        return;
    }
    leaveNow();
}

void FieldMediator::leaveNow() {
    send(PacketConst::CHECK_GOTO_TOWN_ABLE_S, int32_t(0));
    send(EventConst::SHOW_UI, &GameConst::CITY_CONST);
    send(EventConst::STOP_PROGRESS);
    treasureOpening = false;
    if (auto autoFight = rt::find<AutoFightProxy>()) {
        // Remaining runs are dropped, so the auto-fight does not go on after the field is left.
        autoFight->autoFightNum = 0;
        if (autoFight->isRun) send(EventConst::AUTO_FIGHT_MOVE_STOP);
    }
    send(EventConst::HIDE_UI, std::string("AutoFightBoardMediator"));
    send(EventConst::TASK_SEARCH_FOR_PAUSE, false);
    // Hides the parts at once; the arrow's entry in roles and the start button's listener remain
    // until clear() removes them.
    for (const auto& part : {startFightBtn_, backCityBtn_, arrow_}) showPart(part, false);
    if (topBar_) topBar_->setVisible(false);
}

// ---------------------------------------------------------------- tutorial setters

void FieldMediator::rightTopVisible(bool show) { showPart(rightBackSp_, show); }

void FieldMediator::resultMcVisible(int v) {
    if (v == 0) hideResultClip();
}

void FieldMediator::monsterVisible(bool show) {
    for (const auto& monster : gateCellArr_) monster->setVisible(show);
    mHaloContainer_->setVisible(show);
    setGoMcVisible(show);
    if (!show) {
        // The group index is put aside and 4 takes its place; with four groups or fewer
        // fightTrigger() finds no group there, so hidden monsters start no fight. Hide and show
        // must alternate, since a second hide would save the 4.
        savedGroupId_ = curGroupId_;
        curGroupId_ = 4;
    } else {
        curGroupId_ = savedGroupId_;
    }
}

void FieldMediator::myHeroVisible(bool show) {
    // Hiding the followers also stops the player from walking.
    allowMove = show;
    for (const auto& hero : heros) hero->setVisible(show);
    auto scene = sceneClip();
    if (!scene) return;
    if (show) {
        if (haloContainer_->parent() != scene.get())
            scene->addChildAt(haloContainer_, scene->getChildIndex(roleContainer().get()));
    } else if (haloContainer_->parent()) {
        // Taken out rather than made invisible, because showHalo() could make it visible again.
        haloContainer_->parent()->removeChild(haloContainer_);
    }
}

// ---------------------------------------------------------------- snapshot

std::shared_ptr<rt::BitmapData> FieldMediator::getBgBitmap() {
    auto* view = viewContainer();
    if (!view) return nullptr;
    roleContainer()->setVisible(false);
    showPart(goMC(), false);
    showPart(tapMarker(), false);
    haloContainer_->setVisible(false);
    mHaloContainer_->setVisible(false);
    auto picture =
        std::make_shared<rt::BitmapData>(std::max(1, int(stageWidth())), std::max(1, int(stageHeight())), true, 0);
    picture->draw(*view);
    roleContainer()->setVisible(true);
    showPart(goMC(), true);
    mHaloContainer_->setVisible(true);
    return picture;
}

// ---------------------------------------------------------------- notes

std::vector<std::string> FieldMediator::listNotificationInterests() const {
    // Adds to the base list, since the base class handles its own notes in handleNotification().
    auto names = BaseSceneMediator::listNotificationInterests();
    names.push_back(EventConst::OUT_FIELD);
    return names;
}

void FieldMediator::handleNotification(const rt::Notification& note) {
    BaseSceneMediator::handleNotification(note);
    // Takes the same way as the quit button, including the question while monsters are left.
    if (note.is(EventConst::OUT_FIELD)) leaveField();
}

GAME_MEDIATOR(FieldMediator)
