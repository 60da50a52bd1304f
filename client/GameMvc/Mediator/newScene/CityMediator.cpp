/*
 * Runs the city scene on top of the shared scene base: it keeps the other players' figures, turns
 * taps into walks or door visits, and opens the gate map or the world map once the own role
 * reaches the door. Entering resets the fight state and then sends a note for the other players.
 * Their figures sit in otherRoles as well as in the base's lists, so adding, hiding and removing
 * must keep these in step. Both maps share one walk to the door and differ only in what happens on
 * arrival.
 */
#include "GameMvc/Mediator/newScene/CityMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "tool/ClientTextSeam.h"
#include "tool/IosTool.h"
#include "view/newScene/AiRole.h"

namespace {

bool sweepRunning() {
    auto sweep = rt::find<MopupBoardMediator>();
    return sweep && sweep->isRun();
}

}  // namespace

CityMediator::CityMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseSceneMediator(name, std::move(view)) {
    isAutoDoor = true;
    // With the report switch on, the base starts the own role at serverStartPoint and reports its
    // walk targets.
    tellServer_ = true;
    allowPlayerRoll = false;
}

CityMediator::~CityMediator() = default;

void CityMediator::initChildUI() {
    BaseSceneMediator::initChildUI();
    setGoMcVisible(false);
    takeResultClip();
}

rt::Point CityMediator::serverStartPoint() const {
    auto city = rt::find<CitySceneProxy>();
    // Without the proxy the base's fixed point (280, 303) is used.
    return city ? rt::Point{double(city->myX), double(city->myY)} : BaseSceneMediator::serverStartPoint();
}

// ---------------------------------------------------------------- entering

void CityMediator::setBG(std::shared_ptr<rt::Sprite> clip) {
    BaseSceneMediator::setBG(std::move(clip));
    setSceneInFight(false);
    // Sent last, when the base has entered the scene and the actor layer is visible again.
    send(EventConst::OTHER_ROLE_INIT);
}

void CityMediator::clear() {
    // Emptied before the base clears the actors, so roleMove and the show switch find no figure
    // that is leaving.
    otherRoles.clear();
    BaseSceneMediator::clear();
    cityVo.reset();
}

// ---------------------------------------------------------------- other players

void CityMediator::addOtherRole(const GeneralVOPtr& record) {
    if (!record) return;
    removeOtherRole(coreOf(*record).index);  // one figure per player: a new record replaces the old figure
    auto figure = createRole(record, false);
    // A figure that joins while others are switched off gets the same hidden, paused, state -1
    // treatment as setOtherShowState gives those already here.
    if (!showOther_) {
        figure->setVisible(false);
        figure->pausedAnimation(true);
        figure->state = -1;
    }
    // The record's position is cut to whole numbers and moved to a free point, so the figure may
    // stand beside the place the record names.
    const rt::Point at = lookCreatePoint(int(placeOf(*record).x), int(placeOf(*record).y));
    figure->setPosition(at.x, at.y);
    // The listener is held by the figure itself; a strong pointer in it would keep the figure
    // alive forever.
    std::weak_ptr<Role> weak = figure;
    figure->addEventListener(rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
        if (auto f = weak.lock()) lookInfoHandler(f);
    });
    otherRoles.push_back(figure);
}

void CityMediator::lookInfoHandler(const std::shared_ptr<Role>& figure) {
    send(EventConst::OTHER_INFO, figure->role());
}

void CityMediator::removeOtherRole(const std::string& index) {
    auto it = std::find_if(otherRoles.begin(), otherRoles.end(),
                           [&](const auto& r) { return r->role() && coreOf(*r->role()).index == index; });
    if (it == otherRoles.end()) return;
    // This copy keeps the figure alive while the three lists drop it, since removeSelf still has
    // to run on it.
    std::shared_ptr<Role> figure = *it;
    otherRoles.erase(it);
    std::erase(roles, std::static_pointer_cast<rt::DisplayObject>(figure));
    std::erase(players, figure);
    figure->removeSelf();
}

// Searches only otherRoles, so a move carrying the own role's index does nothing here. A hidden
// figure is placed at the target at once instead of walking, and so stands in the right place when
// shown again.
void CityMediator::roleMove(const std::string& index, int x, int y) {
    if (!inScene()) return;
    for (const auto& figure : otherRoles) {
        if (!figure->role() || coreOf(*figure->role()).index != index) continue;
        if (showOther_) figure->readyMove(x, y, false);
        else figure->setPosition(x, y);
        return;
    }
}

void CityMediator::setShowOther(bool v) {
    showOther_ = v;
    setOtherShowState();
}

void CityMediator::setOtherShowState() {
    for (const auto& figure : otherRoles) {
        figure->setVisible(showOther_);
        figure->pausedAnimation(!showOther_);
        if (showOther_) figure->stand();
        else figure->state = -1;
    }
}

// ---------------------------------------------------------------- taps and doors

void CityMediator::roleMoveHandler(rt::MouseEvent& e) {
    if (sceneInFight() || !allowMove) return;
    // Only the info is cleared here, because the door's own tap listener runs doorHandle; walking
    // here too would start the walk twice.
    if (tappedDoor(e)) {
        send(EventConst::OTHER_INFO, GeneralVOPtr{});
        return;
    }
    if (tappedActorOrDoor(e)) {
        // The line-up drag of the formation feature would end here; without
        // it no drag is ever in progress.
        if (doorMC()) {
            // An actor standing in front of the door takes the tap, so the door's box is tested as
            // well, edges included. The box is in stage coordinates and is compared with the raw
            // tap position; only myRoleMove needs the scaled one.
            const rt::Rect box = doorMC()->getBounds(doorMC()->stage());
            if (e.stageX >= box.left() && e.stageX <= box.right() && e.stageY >= box.top() &&
                e.stageY <= box.bottom()) {
                send(EventConst::OTHER_INFO, GeneralVOPtr{});
                doorWalk(DoorEnding::GateMap);
            }
        }
        return;
    }
    send(EventConst::TASK_SEARCH_FOR_STOP);
    myRoleMove(e.stageX * IosTool::pointScale, e.stageY * IosTool::pointScale);
    send(EventConst::OTHER_INFO, GeneralVOPtr{});
}

void CityMediator::doorHandle() { doorWalk(DoorEnding::GateMap); }

void CityMediator::openMap() { doorWalk(DoorEnding::GateMap); }

void CityMediator::openWorldMap() { doorWalk(DoorEnding::WorldMap); }

void CityMediator::doorWalk(DoorEnding ending) {
    if (!doorMC() || !myRole) return;
    // The sign picks the side to try next when the door's own spot can't be reached. On a stage
    // 800 wide, a door at x 1057 lies beyond 400, so the later tries go left; a door at x 300
    // sends them right.
    const double step = doorMC()->x() > stageWidth() / 2 ? -DOOR_WALK_STEP : DOOR_WALK_STEP;
    auto arrive = [this, ending] { ending == DoorEnding::GateMap ? gateMapEnding() : worldMapEnding(); };
    // Given up silently after the last candidate.
    walkNear(doorMC()->x(), doorMC()->y() + 20, step, DOOR_WALK_TRIES, arrive);
}

void CityMediator::gateMapEnding() {
    // Checked on arrival, not at the tap, since a board may open or a sweep may start during the
    // walk. Any open board ends the visit without a message.
    if (!BaseBoardMediator::openMediatorArray().empty()) return;
    if (sweepRunning()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(DOOR_SWEEP_TEXT));
        return;
    }
    setGoMcVisible(false);
    UIConstWrapper map(&GameConst::MAP_GATE_CONST);
    map.autoRemove = false;
    map.x = 0;
    map.y = 0;
    send(EventConst::SHOW_UI, map);
    // The boards opened before the map close; the map itself stays (it may
    // have opened at once, its library being loaded).
    send(EventConst::REMOVE_ALLBOARD, BoardKeepList{{&GameConst::MAP_GATE_CONST}});
}

void CityMediator::worldMapEnding() {
    // The keep list is empty, so this must come before SHOW_UI or it could close the world map
    // too.
    send(EventConst::REMOVE_ALLBOARD, BoardKeepList{});
    UIConstWrapper map(&GameConst::WORLD_MAP_CONST);
    map.autoRemove = false;
    send(EventConst::SHOW_UI, map);
    setGoMcVisible(false);
}

// ---------------------------------------------------------------- fights

void CityMediator::setSceneInFight(bool v) {
    SceneFight::setSceneInFight(v);
    // Hiding the layer leaves each figure's own visibility alone, so switched-off players stay
    // hidden after the fight.
    roleContainer()->setVisible(!v);
    if (v) standMyRole();
}

void CityMediator::setFightResult(int32_t n, bool autoHide) {
    SceneFight::setFightResult(n, autoHide);
    showResultClip(n, autoHide);
}

void CityMediator::removeFightResultMC() {
    SceneFight::removeFightResultMC();
    hideResultClip();
}

void CityMediator::initHalo(std::vector<FormationRow>& rows) {
    // Sorts the caller's rows in place before copying them; rows with equal seatIndex keep their
    // order, so seats 3, 1a, 1b become 1a, 1b, 3.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FormationRow& a, const FormationRow& b) { return a.seatIndex < b.seatIndex; });
    formation_ = rows;
}

// ---------------------------------------------------------------- tutorial switches

void CityMediator::myHeroVisible(bool b) {
    allowMove = b;
    for (const auto& hero : heros) hero->setVisible(b);
}

void CityMediator::otherPlayerVisible(bool b) {
    if (!b) {
        saveShowState_ = showOther_;
        if (showOther_) setShowOther(false);
    } else if (showOther_ != saveShowState_) {
        // Reached only when the setting differs from the saved one, as setShowOther(true) would
        // make every walking figure stand.
        setShowOther(saveShowState_);
    }
}

void CityMediator::resultMcVisible(int v) {
    if (v != 0) return;
    hideResultClip();
}

// ---------------------------------------------------------------- notes

std::vector<std::string> CityMediator::listNotificationInterests() const {
    auto names = BaseSceneMediator::listNotificationInterests();
    names.push_back(EventConst::CITY_SHOW_OTHER_ROLE);
    names.push_back(EventConst::ALLOW_HITTEST_CITY_DOOR);
    return names;
}

void CityMediator::handleNotification(const rt::Notification& note) {
    BaseSceneMediator::handleNotification(note);
    // The note is a toggle: its body is not read, and each one flips the current setting.
    if (note.is(EventConst::CITY_SHOW_OTHER_ROLE)) setShowOther(!showOther_);
}

GAME_MEDIATOR(CityMediator)
