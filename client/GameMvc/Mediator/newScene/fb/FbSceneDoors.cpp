// The room scene's doors, portals, treasures and leaving (see
// FbSceneMediator.h).
//
// The requests are the room type's row (RoomRules.tsv): the door's
// ("DB_PORT_S" or "COPY_TRANSMIT_S", with the room id and the door's
// slot), the box's (the treasure request of SceneTreasureProxy, the junk
// game's gather, the corps gathering's, or a request with the box index)
// and the exit. The leave question is the row's too; what a mode does
// around leaving is its RoomMode's.
#include <algorithm>
#include <cmath>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/RoomDoorBody.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/WalkThenAct.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "tool/ClientTextSeam.h"
#include "view/newScene/DoorComponent.h"
#include "view/newScene/EffectSprite.h"
#include "view/newScene/TreasureComponent.h"

// ---------------------------------------------------------------- doors

void FbSceneMediator::createDoor(const DoorVOPtr& door) {
    if (!door || !roleBgContainer()) return;
    auto view = DoorComponent::create(door);
    view->setName("door" + std::to_string(door->index));
    // Portals go among the actors and into roles; other doors lie on the ground layer. Both kinds
    // are kept in doors, which is where updataDoor and doorPassEffect search.
    if (DoorComponent::portal(door->dType)) {
        roleContainer()->addChild(view);
        roles.push_back(view);
    } else {
        roleBgContainer()->addChild(view);
    }
    doors.push_back(view);
}

void FbSceneMediator::portDoorClick(const std::shared_ptr<rt::DisplayObject>& view) {
    auto door = std::dynamic_pointer_cast<DoorComponent>(view);
    if (!door || !door->doorVo() || walkRefused() || !door->visible()) return;
    // The walk may end long after the click, when the door is gone. The weak pointer lets the
    // arrival do nothing then, instead of keeping the old door alive.
    std::weak_ptr<DoorComponent> weak = door;
    auto pass = [this, weak] {
        if (auto d = weak.lock()) passDoor(*d);
    };
    const double doorX = door->x(), doorY = door->y() + DOOR_TARGET_DY;
    // Closer than one step of the role's speed counts as being there, so the door is passed
    // without a walk.
    if (std::hypot(myRole->x() - doorX, myRole->y() - doorY) < myRole->speed) {
        pass();
        return;
    }
    // The search starts at the door's target point and tries columns towards the side where the
    // role stands, then goes one row down and repeats. A role to the right tries doorX, doorX plus
    // one step, plus two steps and so on. A role exactly in line with the door has one column to
    // try. Without a hot zone the bottom is doorY itself, so just the first row is searched.
    const double toward = myRole->x() > doorX ? 1 : (myRole->x() < doorX ? -1 : 0);
    const int tries = toward == 0 ? 1 : DOOR_SEARCH_TRIES;
    const double bottom = hotZone() ? double(hotZone()->height()) : doorY;
    double y = doorY;
    for (int row = 0; row < DOOR_SEARCH_ROWS && y <= bottom; ++row, y += DOOR_SEARCH_STEP) {
        for (int k = 0; k < tries; ++k) {
            const double x = doorX + toward * DOOR_SEARCH_STEP * k;
            if (!walkable(x, y)) continue;
            // A walkable point can still be refused by myRoleMove; the search then goes on to the
            // next one. Once a move is accepted, pass runs on arrival.
            if (myRoleMove(x - scrollRect().x, y, pass)) return;
        }
    }
    rt::trace("FbSceneMediator: no walkable approach to door", door->doorVo()->index, "; the door is not passed");
}

void FbSceneMediator::passDoor(const DoorComponent& door) {
    const auto& record = door.doorVo();
    // The conditions of portDoorClick are tested again because they may have changed during the
    // walk.
    if (!record || !roomVo || walkRefused() || !door.visible()) return;
    // Kept for createPassEffect, which plays the portal's effect from it later and then clears it.
    doorPassType = record->dType;
    if (DoorComponent::portal(record->dType)) send(PacketConst::TRANSPORT_EFFECT_S, record->dType);
    timeIndex = 0;
    send(*rule().door, RoomDoor{roomVo->id, record->index});
}

// Finds the view by the door's index and swaps its record in place, so the view keeps its layer
// and its entry in doors. An unknown index changes nothing.
void FbSceneMediator::updataDoor(const DoorVOPtr& record) {
    if (!record) return;
    for (const auto& view : doors)
        if (auto door = std::dynamic_pointer_cast<DoorComponent>(view);
            door && door->doorVo() && door->doorVo()->index == record->index) {
            door->setDoorVo(record);
            return;
        }
}

// Searches the ground layer alone, so a portal, which createDoor puts among the actors, is not
// found here. With several doors the first in child order is returned.
std::shared_ptr<DoorComponent> FbSceneMediator::oneDoor() const {
    const auto& layer = roleBgContainer();
    if (!layer) return nullptr;
    for (const auto& child : layer->children())
        if (auto door = std::dynamic_pointer_cast<DoorComponent>(child)) return door;
    return nullptr;
}

void FbSceneMediator::doorPassEffect(int32_t dType, bool out) {
    if (!DoorComponent::portal(dType)) return;
    // The loop does not stop at a match, so of several portals of one type the last created
    // carries the effect.
    std::shared_ptr<DoorComponent> at;
    for (const auto& view : doors)
        if (auto door = std::dynamic_pointer_cast<DoorComponent>(view);
            door && door->doorVo() && door->doorVo()->dType == dType)
            at = door;
    if (!at) return;
    // A blue portal has separate sheets for the two directions, and its effect is a child of the
    // door. Other portals use one sheet both ways; their effect goes to the near layer at the
    // door's position, and is not shown when that layer is missing.
    const bool blue = dType == DoorComponent::PORTAL_BLUE;
    const std::string sheet = blue ? (out ? "passeffect1" : "passeffect2") : "passeffect";
    auto effect = rt::make<EffectSprite>(sheet, blue ? PASS_SLOW_FPS : PASS_FAST_FPS, "run", 1, PASS_EFFECT_WAIT_MS);
    if (blue) {
        at->addChild(effect);
    } else if (const auto& near = nearContainer()) {
        effect->setPosition(at->x(), at->y());
        near->addChild(effect);
    }
}

void FbSceneMediator::createPassEffect() {
    if (DoorComponent::portal(doorPassType)) doorPassEffect(doorPassType, true);
    // Cleared whether or not an effect was played, so one passage is not shown twice.
    doorPassType = 0;
}

// ---------------------------------------------------------------- treasures

bool FbSceneMediator::indexKeyed(int32_t roomType) { return RoomRule::of(roomType).boxByIndex; }

void FbSceneMediator::createTreasure() {
    auto proxy = rt::find<SceneTreasureProxy>();
    // These tests come before anything is cleared: without a new list or an actor layer the
    // present boxes stay, and the waiting records stay in the proxy for a later call.
    if (!proxy || !proxy->treasures || !roleContainer()) return;
    // Iterates over a copy, because removeTreasure erases from treasureComponentArr and would
    // invalidate the loop.
    for (const auto& box : std::vector(treasureComponentArr)) removeTreasure(box);
    treasureNotice_.reset();
    for (const auto& record : *proxy->treasures) {
        if (!record) continue;
        // The limit counts boxes really placed, so null records use up no place. Records beyond
        // the limit are not kept for later, since the proxy's list is reset at the end.
        if (treasureComponentArr.size() >= FieldMediator::treasureLimit.unsignedValue()) {
            treasureNotice_.passed(
                FieldMediator::treasureLimit,
                "FbSceneMediator: the room holds its most treasures; " + std::to_string(record->id) + " is not placed");
            continue;
        }
        // The box gets two callbacks: its tap leads to treasureTapped, and the other lets the box
        // have itself taken out of the room's lists.
        auto box = TreasureComponent::placed(
            record, senceWidth() - TREASURE_FROM_RIGHT, [this](const auto& b, rt::Event& e) { treasureTapped(b, e); },
            [this](const auto& b) { removeTreasure(b); });
        roleContainer()->addChild(box);
        treasureComponentArr.push_back(box);
        roles.push_back(box);
    }
    // Marks the list as used. Calling createTreasure again without a new list returns early and
    // leaves the boxes as they are.
    proxy->treasures.reset();
}

void FbSceneMediator::treasureTapped(const std::shared_ptr<TreasureComponent>& box, rt::Event& e) {
    if (rule().box == RoomRule::Box::Junk) {
        auto junk = rt::find<JunkProxy>();
        // The first reason that applies wins: a waiting card, then no gathers left, then a full
        // hand. A missing JunkProxy is treated like no gathers left.
        uint32_t refusal = 0;
        if (junk && junk->cardWaits()) {
            send(EventConst::JUNK_CONTROL_PANEL_SHINE);
            refusal = TEXT_JUNK_CARD;
        } else if (!junk || junk->gatherLeft <= 0) {
            refusal = TEXT_JUNK_NONE;
        } else if (junk->currentPoint == JunkProxy::FULL_HAND) {
            refusal = TEXT_JUNK_FULL;
        }
        if (refusal) {
            send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(refusal));
            return;  // the tap goes on to the floor
        }
    }
    // While a progress runs or the box is spent, the tap is not consumed and goes on like a
    // refused one. Past this line the box takes the tap, even if walking is then refused.
    if (progressRunning || !box->tappable) return;
    e.stopPropagation();
    if (walkRefused()) return;
    // Auto fight is stopped before the walk starts, so that it does not steer the role away from
    // the box.
    stopAutoFight();
    walkthenact::reach(
        *myRole, box, scrollRect().x,
        [this](double sx, double sy, Role::ArriveFunction arrive) { myRoleMove(sx, sy, std::move(arrive)); },
        [this](const std::shared_ptr<TreasureComponent>& b) { treasureArrived(b); });
}

void FbSceneMediator::treasureArrived(const std::shared_ptr<TreasureComponent>& box) {
    // The box or the progress may have changed during the walk, so both are tested again on
    // arrival.
    if (box->removed() || !box->tappable || !box->data() || progressRunning) return;
    // Both keys are stored because openTreasure compares its answer with the index or the id,
    // depending on the room's row.
    selfOpenIndex = box->data()->index;
    selfOpenId = box->data()->id;
    if (box->data()->openType == 1) {
        requestTreasure(*box);
        return;
    }
    // Set before the bar is started, and not cleared when the bar ends: endFun merely sends the
    // request. The flag falls when the answer for this box comes, or through stopProgress or
    // roomCleared.
    progressRunning = true;
    std::weak_ptr<TreasureComponent> weak = box;
    ProgressBody bar;
    bar.time = OPEN_MS;
    bar.endFun = [this, weak] {
        if (auto b = weak.lock(); b && !b->removed()) requestTreasure(*b);
    };
    send(EventConst::START_PROGRESS, bar);
}

void FbSceneMediator::requestTreasure(TreasureComponent& box) {
    const auto& record = box.data();
    if (!record) return;
    // A box of open type 0 takes no more taps once its request is sent. Other types stay tappable
    // until openBox.
    if (record->openType == 0) box.tappable = false;
    const RoomRule& row = rule();
    switch (row.box) {
    case RoomRule::Box::Junk:
        if (auto junk = rt::find<JunkProxy>()) junk->gather(record->index);
        break;
    case RoomRule::Box::Gather: send(PacketConst::CORPSGATHER_GATHER_S, CorpsGatherRequest{true, record->index}); break;
    // A row with this box kind must name its boxRequest, which is dereferenced here. It carries
    // the index, while the Treasure kind below sends the record's id.
    case RoomRule::Box::Request: send(*row.boxRequest, record->index); break;
    case RoomRule::Box::Treasure:
        if (auto proxy = rt::find<SceneTreasureProxy>()) proxy->sendTreasure(uint32_t(record->id));
        break;
    }
}

void FbSceneMediator::openTreasure(int32_t id) {
    // The same number means an index or an id by the room's row. If the own box has index 3 and id
    // 7001, an index room ends the own progress for 3 and an id room for 7001. An answer about
    // another box leaves the own progress running.
    const bool byIndex = rule().boxByIndex;
    if (progressRunning && (byIndex ? selfOpenIndex : selfOpenId) == id) {
        progressRunning = false;
        send(EventConst::STOP_PROGRESS);
    }
    if (byIndex) {
        removeTreasureByIndex(id);
        return;
    }
    auto it = std::find_if(treasureComponentArr.begin(), treasureComponentArr.end(),
                           [&](const auto& b) { return b->data() && b->data()->id == id; });
    if (it != treasureComponentArr.end()) openBox(*it);
}

void FbSceneMediator::removeTreasureByIndex(int32_t index) {
    if (progressRunning && selfOpenIndex == index) progressRunning = false;
    auto it = std::find_if(treasureComponentArr.begin(), treasureComponentArr.end(),
                           [&](const auto& b) { return b->data() && b->data()->index == index; });
    if (it != treasureComponentArr.end()) openBox(*it);
}

// Open type 1 goes at once. Other boxes play open() and stay in the lists until removeTreasure is
// called for them; being untappable, they cannot be asked for again meanwhile.
void FbSceneMediator::openBox(const std::shared_ptr<TreasureComponent>& box) {
    box->tappable = false;
    if (box->data() && box->data()->openType == 1) removeTreasure(box);
    else box->open();
}

void FbSceneMediator::removeTreasure(const std::shared_ptr<TreasureComponent>& box) {
    // The caller may hand an entry of treasureComponentArr itself: hold the
    // box first, or the erase would compare against the entries it shifts.
    const std::shared_ptr<TreasureComponent> held = box;
    // roles holds display objects, so the box is cast to that type to be compared. Both lists are
    // cleared before removeSelf, so neither still holds the box when it leaves the display.
    std::erase(roles, std::static_pointer_cast<rt::DisplayObject>(held));
    std::erase(treasureComponentArr, held);
    held->removeSelf();
}

// Shows a bar whose length is given in seconds: 5 becomes 5000 ms, and a negative value becomes 0.
// It has no endFun, so nothing is requested from here when the bar runs out.
void FbSceneMediator::severProgress(int32_t seconds) {
    progressRunning = true;
    ProgressBody bar;
    bar.time = uint32_t(std::max(0, seconds)) * 1000u;
    send(EventConst::START_PROGRESS, bar);
}

void FbSceneMediator::stopProgress() {
    if (progressRunning) {
        // In a gathering room the server is told to stop as well; in other rooms just the local
        // bar ends.
        if (rule().box == RoomRule::Box::Gather) stopGathering();
        send(EventConst::STOP_PROGRESS);
        progressRunning = false;
    }
    // A flag hold is separate from a box's progress, so it is tested by itself and its hold is
    // released before the bar is stopped.
    if (flagOpening) {
        releaseFlagHold();
        send(EventConst::STOP_PROGRESS);
        flagOpening = false;
    }
}

void FbSceneMediator::stopGathering() { send(PacketConst::CORPSGATHER_GATHER_S, CorpsGatherRequest{false, 0}); }

std::shared_ptr<TreasureComponent> FbSceneMediator::nearTreasure() const {
    // Prefers a box strictly inside x 500 to 750 and y 400 to 550: one at (600, 450) is taken, one
    // at x 500 is not. Otherwise the first box is returned, or null when there are none.
    for (const auto& box : treasureComponentArr)
        if (box->x() > 500 && box->x() < 750 && box->y() > 400 && box->y() < 550) return box;
    return treasureComponentArr.empty() ? nullptr : treasureComponentArr.front();
}

void FbSceneMediator::roomCleared() {
    clearFlag();
    removeModePanels();
    progressRunning = false;
    // The stored keys go together with the progress, so a late answer is not matched to a box of
    // the room just cleared.
    selfOpenIndex = selfOpenId = 0;
    treasureNotice_.reset();
}

// ---------------------------------------------------------------- leaving

void FbSceneMediator::leaveRoom() {
    // The row must name an exit request. The team roster is dropped after it, so leaveAsked has to
    // be answered before this method runs.
    send(*rule().exit);
    if (roomVo && roomVo->isTeam) {
        if (auto roster = rt::find<TeamMemberProxy>()) roster->uinit();
        send(EventConst::FB_SET_HIDE_OTHER_EVENT, true);
    }
    // Lifts the pause that outFb may have set while its question was open; it is also sent when
    // there was no pause.
    send(EventConst::TASK_SEARCH_FOR_PAUSE, false);
}

// Without a roster, Started and Running both answer no. They differ once the game has ended: with
// gameStart and isEnd both true, Started still asks and Running leaves at once.
bool FbSceneMediator::leaveAsked() const {
    const RoomRule& row = rule();
    auto roster = rt::find<TeamMemberProxy>();
    switch (row.leaveWhen) {
    case RoomRule::LeaveWhen::Never: return false;
    case RoomRule::LeaveWhen::Always: return true;
    case RoomRule::LeaveWhen::Monsters: return monsterNum() > 0;
    case RoomRule::LeaveWhen::Started: return roster && roster->gameStart;
    case RoomRule::LeaveWhen::Running: return roster && roster->gameStart && !roster->isEnd;
    case RoomRule::LeaveWhen::Mode: return mode().asksToLeave(*this);
    }
    return false;
}

void FbSceneMediator::outFb() {
    // The mode is asked again when the answer comes: it is the room's then.
    const auto leave = [this] {
        mode().beforeLeaving(*this);
        leaveRoom();
        mode().afterLeaving(*this);
    };
    const RoomRule& row = rule();
    // A row without a text cannot show a question, so the room is left directly, whatever
    // leaveWhen says.
    if (!row.leaveText || !leaveAsked()) return leave();
    if (row.leavePause) send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
    // Yes leaves, no stops task tracing.
    AlertOptions alert;
    alert.id = row.leaveText;
    alert.isMask = true;
    alert.hasNoBtn = true;
    // The alert keeps a function that holds this mediator's plain pointer, so the mediator must
    // still exist when yes is pressed.
    alert.yesFun = leave;
    alert.noFun = [] { rt::Facade::getInstance().send(EventConst::TASK_SEARCH_FOR_STOP); };
    send(EventConst::SHOW_ALERT, std::move(alert));
}
