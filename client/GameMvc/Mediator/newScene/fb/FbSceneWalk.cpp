// The room scene's walking: tap routing, the walk order, the walk request
// of the room type's row, the server's position correction and other
// players' walks.
#include <cmath>

#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Mediator/newScene/FormationDrag.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "tool/ClientTextSeam.h"
#include "tool/IosTool.h"

namespace {

// The first of `e`'s target and its containers that `is` accepts.
template <class Is>
const rt::DisplayObject* tappedInside(const rt::Event& e, Is is) {
    // The target itself is tested before its containers, so a tap on a part deep inside a door or
    // role still finds that door or role.
    for (auto* d = dynamic_cast<const rt::DisplayObject*>(e.target()); d; d = d->parent())
        if (is(*d)) return d;
    return nullptr;
}

// Returns 1 for a target at a larger x and -1 for a smaller one. At equal x the role keeps the way
// it faces, read from the sign of its skin's scaleX; without a skin that is 1.
int facingOf(const Role& role, double targetX) {
    if (targetX > role.x()) return 1;
    if (targetX < role.x()) return -1;
    return role.skin() && role.skin()->scaleX() < 0 ? -1 : 1;
}

}  // namespace

// A missing role counts as out of action. Callers rely on this: once walkRefused() is false,
// myRole may be used without a check.
bool FbSceneMediator::outOfAction() const { return !myRole || myRole->state == OUT_OF_ACTION; }

bool FbSceneMediator::walkRefused() const { return ready || inFight() || outOfAction(); }

// A point is walkable where the mask has any alpha. Coordinates are cut to whole pixels first, so
// on a mask 1000 wide 999.9 reads column 999 and 1000 is refused. The finite and range tests must
// come before the casts to int, which are undefined for values that do not fit.
bool FbSceneMediator::walkable(double x, double y) const {
    const auto& mask = hotZone();
    if (!mask || !std::isfinite(x) || !std::isfinite(y)) return false;
    const double px = std::trunc(x), py = std::trunc(y);
    if (px < 0 || py < 0 || px >= mask->width() || py >= mask->height()) return false;
    return mask->alphaAt(int(px), int(py)) > 0;
}

// Sorts a tap in steps: doors are left to their own handling, a tap on a role does not walk, and
// what remains becomes a walk unless the mode holds it. Tasks and auto fight are stopped only once
// the tap has got that far.
void FbSceneMediator::roleMoveHandler(rt::MouseEvent& e) {
    if (moveLock_ || !hotZone() || !allowMove) return;
    if (walkRefused() || myRole->roleStatesInCF[1]) return;  // a confused role walks by itself
    const auto isDoor = [this](const rt::DisplayObject& d) {
        for (const auto& door : doors)
            if (door.get() == &d) return true;
        return false;
    };
    if (tappedInside(e, isDoor)) return;
    if (tappedInside(e, [](const rt::DisplayObject& d) { return dynamic_cast<const Role*>(&d) != nullptr; })) {
        auto formation = rt::find<FormationDrag>();
        // The tap that ends a formation change is used up here, so it opens no door either.
        if (formation && formation->changeFormation) {
            formation->changeFormation = false;
            return;
        }
        // A role can stand in front of a door and catch its tap, so visible doors are tested by
        // their bounds in stage coordinates, the same space as the unscaled tap.
        for (const auto& door : doors) {
            if (!door->visible() || !door->getBounds(door->stage()).contains(e.stageX, e.stageY)) continue;
            send(EventConst::FB_PORT_DOOR_CLICK_EVENT, door);
            send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
            break;
        }
        return;
    }
    if (mode().holdsWalk(*this)) return;
    send(EventConst::TASK_SEARCH_FOR_STOP);
    stopAutoFight();
    double sx = e.stageX * IosTool::pointScale;
    const double sy = e.stageY * IosTool::pointScale;
    if (blockStands() && sx > BLOCK_SCREEN_X) sx = BLOCK_SCREEN_X;
    myRoleMove(sx, sy);
    // Further taps are dropped for MOVE_LOCK_MS, which limits how often a walk request can go out.
    // The lock is set even if myRoleMove refused.
    moveLock_ = true;
    moveLockTimer_.after(MOVE_LOCK_MS, [this] { moveLock_ = false; });
}

void FbSceneMediator::moveToTargetHandler(const Role& target) {
    if (walkRefused()) return;
    if (mode().holdsWalk(*this)) return;
    stopAutoFight();
    // myRoleMove expects a screen x and adds the scroll back, so it is taken off here: a target at
    // 1500 with a scroll of 400 is passed as 1100 and becomes 1500 again.
    myRoleMove(target.x() - scrollRect().x, target.y());
}

// Starts the player's walk from a screen point. It fills tx, ty (goal) and cx, cy (start) in scene
// pixels, which sendToServer then reads, so the request must follow them. Only x is scrolled. If
// readyMove declines, no marker is shown and nothing is sent.
bool FbSceneMediator::myRoleMove(double sx, double sy, Role::ArriveFunction arrive) {
    if (walkRefused()) return false;
    tx = int32_t(std::trunc(sx + scrollRect().x));
    ty = int32_t(std::trunc(sy));
    cx = int32_t(std::trunc(myRole->x()));
    cy = int32_t(std::trunc(myRole->y()));
    if (!myRole->readyMove(tx, ty, true, arrive)) return false;
    // Kept so that synchornizeToServer can resume the walk with the same arrival action.
    arriveFunction = std::move(arrive);
    if (const auto& marker = mouseMc()) {
        marker->setPosition(tx, ty);
        marker->setVisible(true);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker)) clip->gotoAndPlay(1);
    }
    sendToServer();
    if (progressRunning) endProgress();
    return true;
}

void FbSceneMediator::endProgress() {
    const RoomRule::Box box = rule().box;
    if (box == RoomRule::Box::Gather) stopGathering();
    send(EventConst::STOP_PROGRESS);
    send(EventConst::SYSTEM_MESSAGE_ADD,
         ClientText::get(box == RoomRule::Box::Junk ? TEXT_GATHER_BROKEN : TEXT_PROGRESS_BROKEN));
    progressRunning = false;
}

// The server is sent unscaled coordinates: with a scale of 2, a tx of 600 would go out as 300. A
// rule row without a walk request sends nothing, but in a team room a flag hold is still broken
// off.
void FbSceneMediator::sendToServer() {
    if (!myRole || !roomVo) return;
    const RoomWalk walk{rt::Point{tx / IosTool::WEB_TO_MOBILE_SCALE, ty / IosTool::WEB_TO_MOBILE_SCALE},
                        facingOf(*myRole, tx),
                        rt::Point{cx / IosTool::WEB_TO_MOBILE_SCALE, cy / IosTool::WEB_TO_MOBILE_SCALE}};
    if (const auto* request = rule().walk) send(*request, walk);
    if (roomVo->isTeam && flagOpening) endFlagHold();
}

void FbSceneMediator::endFlagHold() {
    releaseFlagHold();
    send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_FLAG_BROKEN));
    send(EventConst::STOP_PROGRESS);
    flagOpening = false;
}

// Looks for walkable ground near the server's point by moving y only, towards CORRECTION_TURN_Y.
// After CORRECTION_MOVES failed steps it gives up before anything is changed, so the role stays
// where it was. On success the role is placed there and sets out again for its old goal.
void FbSceneMediator::synchornizeToServer(int32_t x, int32_t y) {
    if (!myRole) return;
    int moves = 0;
    while (!walkable(x, y)) {
        if (++moves > CORRECTION_MOVES) return;
        y += y < CORRECTION_TURN_Y ? CORRECTION_STEP : -CORRECTION_STEP;
    }
    cx = x;
    cy = y;
    myRole->setPosition(x, y);
    myRole->readyMove(tx, ty, true, arriveFunction);
}

// Finds the walker by index2 among the layer's children, skipping those that are not roles or have
// no record; the first match moves and the search ends.
void FbSceneMediator::roleMove(const std::string& index2, int32_t x, int32_t y) {
    if (!inScene()) return;
    const auto& layer = roleContainer();
    for (int i = 0; layer && i < layer->numChildren(); ++i) {
        auto* role = dynamic_cast<Role*>(layer->getChildAt(i).get());
        if (!role || !role->role() || coreOf(*role->role()).index2 != index2) continue;
        role->readyMove(x, y, false);
        return;
    }
}

void FbSceneMediator::standMyRole() {
    if (myRole) myRole->stand();
    if (const auto& marker = mouseMc()) marker->setVisible(false);
}

void FbSceneMediator::moveOverHandler() {
    if (const auto& marker = mouseMc()) marker->setVisible(false);
}
