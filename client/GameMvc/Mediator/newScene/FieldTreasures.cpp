// The field's treasure boxes (see FieldMediator.h).
//
// A box still standing when a further treasure is announced stays on the
// field, tappable and in the list of boxes, so that its open answer still
// finds it; the new placement only adds boxes, one per treasure (the open
// request and its answer name the treasure, not a box) and at most
// treasureLimit in all.
#include <algorithm>
#include <cmath>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/WalkThenAct.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "view/newScene/TreasureComponent.h"

// Takes over the proxy's pending list. Outside the scene it returns before touching that list, so
// a later call can still place the boxes.
void FieldMediator::createTreasure() {
    auto proxy = rt::find<SceneTreasureProxy>();
    if (!proxy || !proxy->treasures || proxy->treasures->empty() || !inScene()) return;
    treasureDisplay.reset();
    for (const auto& record : *proxy->treasures) {
        if (!record) continue;
        // A box that is no longer tappable is already being opened and doesn't count as standing,
        // so a new announcement with its id gets a box of its own.
        const bool standing =
            std::any_of(treasureComponentArr_.begin(), treasureComponentArr_.end(),
                        [&](const auto& b) { return b->tappable && b->data() && b->data()->id == record->id; });
        if (standing) continue;
        // Tested per record because the list grows inside the loop: with a limit of 8, six boxes
        // and four new records, two are placed and two left out.
        if (treasureComponentArr_.size() >= treasureLimit.unsignedValue()) {
            treasureNotice_.passed(treasureLimit, "FieldMediator: the field holds its most treasure boxes; treasure " +
                                                      std::to_string(record->id) + " is not placed");
            continue;
        }
        auto box = TreasureComponent::placed(
            record, senceWidth() - TREASURE_FROM_RIGHT, [this](const auto& b, rt::Event& e) { treasureTapped(b, e); },
            [this](const auto& b) { removeTreasure(b); });
        roleContainer()->addChild(box);
        treasureComponentArr_.push_back(box);
        roles.push_back(box);
        if (!treasureDisplay) treasureDisplay = box;
    }
    // Drops the whole list, including records left out by the limit, so a second call can't place
    // them again.
    proxy->treasures.reset();
}

void FieldMediator::treasureTapped(const std::shared_ptr<TreasureComponent>& box, rt::Event& e) {
    if (treasureOpening || !box->tappable) return;  // the scene takes it as a tap on the ground
    // Only after the test above, since a refused tap must still reach the scene.
    e.stopPropagation();
    if (auto study = rt::find<StudyMediator>()) study->clear();
    if (auto autoFight = rt::find<AutoFightProxy>(); autoFight && autoFight->isRun) {
        autoFight->pauseAutoFight();
        send(EventConst::AUTO_FIGHT_MOVE_STOP);
    }
    if (!myRole) return;
    walkthenact::reach(
        *myRole, box, scrollRect().x,
        [this](double sx, double sy, Role::ArriveFunction arrive) { myRoleMove(sx, sy, std::move(arrive)); },
        [this](const std::shared_ptr<TreasureComponent>& b) { treasureArrived(b); });
}

void FieldMediator::treasureArrived(const std::shared_ptr<TreasureComponent>& box) {
    // Tested again because the walk takes time and the box may have gone or been opened meanwhile.
    if (box->removed() || !box->tappable) return;
    treasureOpening = true;
    // The bar outlives this call, so its end function holds the box weakly and does nothing if the
    // box has gone by then.
    std::weak_ptr<TreasureComponent> weak = box;
    ProgressBody bar;
    bar.time = TREASURE_MS;
    bar.endFun = [weak] {
        auto b = weak.lock();
        if (!b || b->removed() || !b->data()) return;
        // From here further taps on this box fall through to the ground.
        b->tappable = false;
        if (auto proxy = rt::find<SceneTreasureProxy>()) proxy->sendTreasure(uint32_t(b->data()->id));
    };
    send(EventConst::START_PROGRESS, bar);
}

void FieldMediator::openTreasure(uint32_t id) {
    // Cleared even when no box matches the id, otherwise treasureTapped would go on refusing taps.
    treasureOpening = false;
    auto it = std::find_if(treasureComponentArr_.begin(), treasureComponentArr_.end(),
                           [&](const auto& b) { return b->data() && uint32_t(b->data()->id) == id; });
    if (it != treasureComponentArr_.end()) (*it)->open();
}

// The argument must not refer to an element of treasureComponentArr_, because the erase shifts the
// elements and box is used afterwards.
void FieldMediator::removeTreasure(const std::shared_ptr<TreasureComponent>& box) {
    std::erase(roles, std::static_pointer_cast<rt::DisplayObject>(box));
    std::erase(treasureComponentArr_, box);
    box->removeSelf();
    treasureNotice_.reset();
}

void FieldMediator::clearTreasures() {
    treasureDisplay.reset();
    // Calls removeSelf directly, as removeTreasure would erase from the list being walked.
    for (const auto& box : treasureComponentArr_) box->removeSelf();
    treasureComponentArr_.clear();
    treasureNotice_.reset();
}
