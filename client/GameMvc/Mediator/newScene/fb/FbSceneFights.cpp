// The room's contacts and fights: the contact test of team and event
// rooms, the solo line test and line-up, the fight start, the room around a
// fight (inFight) and the result clip.
//
// Every contact request takes the one lock for 1000 ms; nothing is sent
// while it is held. A line-up that does not complete within 6000 ms puts
// the party on its seats (one diagnostic line) so that the fight starts; a
// solo request the server leaves unanswered for 15000 ms is given up and
// the room is restored (one line); a group removed before the line-up
// completes drops the line-up.
#include <algorithm>
#include <cmath>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "tool/PointTool.h"
#include "view/newScene/AiMonsterRole.h"
#include "view/newScene/AiRole.h"

namespace {

// A seat past the end takes the last point: with five points, seat 7 gives index 4. The list must
// not be empty, because size() - 1 would wrap round. The result refers into the list, so that must
// outlive it.
const rt::Point& seatOf(const std::vector<rt::Point>& points, uint32_t seat) {
    return points[std::min<size_t>(seat, points.size() - 1)];
}

}  // namespace

// ---------------------------------------------------------------- the lock

FbSceneMediator::~FbSceneMediator() { pan_.kill(); }

void FbSceneMediator::takeSendLock() {
    // A lock already running is started afresh, so the full time counts from the latest request.
    // The callback is empty because the timer's running is itself the lock.
    sendLock.stop();
    sendLock.after(SEND_LOCK_MS, [] {});
}

// ---------------------------------------------------------------- team and event rooms

void FbSceneMediator::fightTest() {
    if (!myRole || myRole->state == 0 || inFight() || !roomVo) return;
    const RoomRule& row = rule();
    if (!row.contacts()) return;
    // Works on a copy, so a change to enmiterRoles while a request is sent does not break the
    // loop.
    for (const auto& enemy : std::vector<std::shared_ptr<Role>>(enmiterRoles)) {
        if (!enemy || !enemy->role() || enemy->isShowFight()) continue;
        // The lock is tested inside the loops, so the first request shuts out the remaining
        // enemies and the monsters after them. Enemies come first and thus win over a monster
        // touched at the same time.
        if (!myRole->hitTestAttackHot(*enemy) || contactLocked()) continue;
        if (!mode().meets(*myRole, *enemy)) continue;
        send(*row.pvp, coreOf(*enemy->role()).index2);
        takeSendLock();
    }
    const double facing = myRole->facingRight() ? 1 : -1;
    for (const auto& monster : std::vector<std::shared_ptr<Role>>(monsterRoles)) {
        if (!monster || !monster->role() || monster->isShowFight()) continue;
        // Dividing by the facing sign makes distances ahead positive. For a role at 400 facing
        // left, a monster at 350 gives -50 / -1 = 50 and counts; one at 450 gives -50 and does
        // not. The same x counts as ahead.
        const bool ahead = (monster->x() - myRole->x()) / facing >= 0;
        if (!ahead || !monster->hitTestAttackHot(*myRole) || contactLocked()) continue;
        send(*row.pve, placeOf(*monster->role()).groupIndex);
        takeSendLock();
    }
}

// ---------------------------------------------------------------- solo rooms

rt::Point FbSceneMediator::alongGroupPoint(int32_t order) const {
    // The row's nearGroups decides first, then the room's width: up to one screen has its own
    // table, and wider rooms use the general one. A negative order is taken as 0.
    const auto& points = rule().nearGroups                  ? PointTool::monsterPointInPVE_CROSS
                         : senceWidth() <= PER_SCREEN_WIDTH ? PointTool::monsterPointInFb
                                                            : PointTool::monsterPoints;
    return seatOf(points, uint32_t(std::max(order, 0)));
}

void FbSceneMediator::alongFightTest() {
    if (ready || !myRole || myRole->state == 0 || myRole->state == OUT_OF_ACTION || !myRole->facingRight()) return;
    // How far the own seat lies behind the first one. The fight is triggered earlier by this much,
    // so that the whole line fits. If dis were 100 and the range 200, a group at 1500 would be met
    // from x 1200 on.
    const double dis = PointTool::L_Points[0].x - seatOf(PointTool::L_Points, ownSeat()).x;
    for (const auto& monster : std::vector<std::shared_ptr<Role>>(monsterRoles)) {
        if (!monster || !monster->role() || monster->isShowFight()) continue;
        const rt::Point group = alongGroupPoint(placeOf(*monster->role()).indexOrder);
        if (group.x - dis - PointTool::monsterRange > myRole->x() || contactLocked()) continue;
        // Must be set before the line-up begins, because startFight reads the group from it. The
        // lock taken below keeps later monsters in this loop from replacing it.
        readyFightRole = monster;
        readyFight();
        takeSendLock();
    }
}

void FbSceneMediator::readyFight() {
    ready = true;
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, false);
    lineUpTimer_.stop();
    // The limit starts before any movement, so it also covers a line-up whose first walk is
    // refused.
    lineUpTimer_.after(LINE_UP_LIMIT_MS, [this] { lineUpOverdue(); });
    const rt::Point seat = seatOf(PointTool::L_Points, ownSeat());
    const double lineY = seat.y + PointTool::FIGHT_POINT_L.y;
    myRole->stand();
    // A role within one step of the line need not walk. If the walk is needed but refused, the
    // method ends with ready still set, the followers not called and the camera not moved;
    // lineUpOverdue then seats the party.
    const bool near = std::abs(lineY - myRole->y()) < myRole->speed;
    if (!near && !myRole->readyMove(myRole->x(), lineY, false)) return;
    for (const auto& hero : heros) {
        hero->readyFight = true;
        hero->AiState = AI_TO_FIGHT_SEAT;
    }
    setHaloVisible(false);
    if (const auto& marker = mouseMc()) marker->setVisible(false);
    panCamera();
}

void FbSceneMediator::panCamera() {
    const rt::Point seat = seatOf(PointTool::L_Points, ownSeat());
    const double stage = scrollRect().width;
    // Centres the view on the coming fight. If the role were at 1500, the seat at 200, DIS_POINT
    // 100, half the range 100 and half the stage 500, the target would be 1000. The clamp keeps
    // the view inside the room; a room narrower than the stage gives 0.
    double target = std::trunc(myRole->x() - seat.x + PointTool::DIS_POINT + (PointTool::monsterRange >> 1) -
                               double(int(stage) >> 1));
    target = std::clamp(target, 0.0, std::max(0.0, senceWidth() - stage));
    const double from = scrollRect().x;
    tweenComplete_ = false;
    pan_.kill();
    auto setX = [this](double x) {
        rt::Rect r = scrollRect();
        r.x = x;
        if (component()) component()->setScrollRect(r);
    };
    // The time is the distance divided by PAN_SPEED, so the camera moves equally fast over short
    // and long ways. tweenComplete_ turns true when it arrives.
    pan_ = rt::Tween::to(component(), std::abs(target - from) / PAN_SPEED,
                         {rt::TweenProperty::custom(
                             "cameraX", target, [this] { return scrollRect().x; }, setX)},
                         {.ease = rt::ease::linear, .onComplete = [this] { tweenComplete_ = true; }});
}

void FbSceneMediator::lineUpOverdue() {
    // The line-up may have been dropped or the fight begun by the time this runs; then nobody is
    // moved.
    if (!ready || inFight()) return;
    rt::trace(getMediatorName() + ": the line-up did not end within", LINE_UP_LIMIT_MS,
              "ms; the party is put on its seats");
    placeParty();
}

void FbSceneMediator::placeParty() {
    if (pan_) pan_.complete();
    tweenComplete_ = true;
    if (!myRole) return;
    // A role that is out of action keeps that state; the followers are still placed around it.
    if (myRole->state != OUT_OF_ACTION) {
        myRole->stand();
        myRole->state = 0;
    }
    const rt::Point own = seatOf(PointTool::L_Points, ownSeat());
    for (const auto& hero : heros) {
        const rt::Point seat = seatOf(PointTool::L_Points, hero->role() ? placeOf(*hero->role()).seatID : 0);
        // Keeps the seats' spacing around the own role. With the role at (900, 420), its seat at
        // (200, 100) and a follower's seat at (120, 160), the follower goes to (820, 480).
        hero->setPosition(myRole->x() - own.x + seat.x, myRole->y() - own.y + seat.y);
        // Calls the base class version on purpose by name, passing over any override in the
        // follower's class.
        hero->Role::stand();
        hero->AiState = AI_ON_FIGHT_SEAT;
    }
}

void FbSceneMediator::startFight() {
    if (inFight() || !myRole) return;
    // The monster may have gone during the line-up, so its role and record are checked and the
    // group is looked up afresh. An empty group undoes the line-up: followers follow, and the auto
    // fight button is enabled again.
    const bool known = readyFightRole && readyFightRole->role() && !readyFightRole->removed();
    const int32_t groupIndex = known ? placeOf(*readyFightRole->role()).groupIndex : 0;
    const auto group = known ? getMonsterByGroupIndex(groupIndex) : std::vector<std::shared_ptr<Role>>{};
    if (group.empty()) {
        rt::trace(getMediatorName() + ": monster group", groupIndex, "went before the line-up ended; no fight");
        ready = false;
        readyFightRole.reset();
        lineUpTimer_.stop();
        for (const auto& hero : heros) {
            hero->readyFight = false;
            hero->AiState = AI_FOLLOW;
        }
        send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
        return;
    }
    const double cameraX = scrollRect().x;
    const rt::Point seat = seatOf(PointTool::L_Points, ownSeat());
    // The origin that places the own seat where the role stands on screen: at x 1400 with the
    // camera at 1000 and the seat at 200, it is 200. The camera moves along x alone, so y needs no
    // such correction.
    const rt::Point left{myRole->x() - cameraX - seat.x, myRole->y() - seat.y};
    const auto& first = group.front();
    const rt::Point rSeat = seatOf(PointTool::R_Points, first->role() ? placeOf(*first->role()).seatID : 0);
    const rt::Point right{first->x() - cameraX - rSeat.x, first->y() - rSeat.y};
    send(EventConst::FIGHT_POINT, PointTool::getFightPoints(left, right));
    if (const auto* own = rule().lineFight) send(*own);
    else send(PacketConst::DB_BATTLE_START_S, groupIndex);
    // The line-up's limit ends here and the wait for the server's answer begins.
    lineUpTimer_.stop();
    fightWaitTimer_.stop();
    fightWaitTimer_.after(FIGHT_WAIT_LIMIT_MS, [this] { fightNotAnswered(); });
}

void FbSceneMediator::fightNotAnswered() {
    if (!SceneFight::sceneInFight()) return;
    rt::trace(getMediatorName() + ": no fight came within", FIGHT_WAIT_LIMIT_MS,
              "ms of the fight request; the room goes on");
    ready = false;
    setSceneInFight(false);
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
}

// ---------------------------------------------------------------- around a fight

void FbSceneMediator::setMonsterAiState(int ai) {
    for (const auto& monster : monsterRoles)
        if (auto* m = dynamic_cast<AiMonsterRole*>(monster.get())) m->AiState = ai;
}

void FbSceneMediator::setSceneInFight(bool v) {
    // Any change of the fight state ends the wait for an answer, whichever way it goes.
    fightWaitTimer_.stop();
    SceneFight::setSceneInFight(v);
    // The base class has recorded the state by now; without a component there is nothing more to
    // show or hide.
    if (!component()) return;
    // 1. The actor layers and the group halos.
    roleContainer()->setVisible(!v);
    roleBgContainer()->setVisible(!v);
    mHaloContainer()->setVisible(!v);
    // 2. The mode's panels.
    mode().inFight(*this, v);
    // 4. The blood pool.
    send(EventConst::SCENE_BLOOD_SHOW_STATE, !v && rule().blood);
    // 6. The panels that follow inFight.
    panelsVisible(!v);
    navigationMapVisible();
    messFightInfoVisible();
    armyJunkInfoVisible();
    modeTimersInFight(v);
    if (v) {
        // 7. The own role stands where it is, and the room knows.
        ready = false;
        lineUpTimer_.stop();
        if (myRole) {
            // The role is stopped before its position is read, and the position is cut to whole
            // numbers before it is sent: 812.7 becomes 812.
            myRole->stand();
            tx = cx = int32_t(std::trunc(myRole->x()));
            ty = cy = int32_t(std::trunc(myRole->y()));
            sendToServer();
        }
        if (const auto& marker = mouseMc()) marker->setVisible(false);
        setMonsterAiState(AI_MONSTER_STILL);
        setHaloVisible(false);
        return;
    }
    // 8. The followers follow again and the line-up is offered again.
    readyFightRole.reset();
    for (const auto& hero : heros) {
        hero->readyFight = false;
        hero->AiState = AI_FOLLOW;
    }
    updataFormation();
    setMonsterAiState(AI_MONSTER_ACTIVE);
}

// ---------------------------------------------------------------- the result clip

void FbSceneMediator::setFightResult(int32_t num, bool isRemove) {
    SceneFight::setFightResult(num, isRemove);
    // A hide still pending from the previous result would otherwise take the new clip away too
    // early.
    resultHide.stop();
    const auto& clip = fightResultMC();
    if (!clip) return;
    if (auto* view = viewContainer()) view->setChildIndex(clip.get(), view->numChildren() - 1);
    const auto& banner = fightResultComponent();
    // The clip gives way to a visible result banner, but is still played while hidden.
    clip->setVisible(!(banner && banner->visible()));
    // The sign decides: above zero is a win, zero a tie, below zero a loss. Without isRemove no
    // timer is set and the clip stays until something else removes it.
    clip->gotoAndPlay(num > 0 ? "win" : num == 0 ? "tie" : "lose");
    if (isRemove) resultHide.after(RESULT_HIDE_MS, [this] { removeFightResultMC(); });
}

void FbSceneMediator::removeFightResultMC() {
    // When the clip is removed before its time, the pending timer must go too, or it would call
    // this again later.
    resultHide.stop();
    FbBaseSceneMediator::removeFightResultMC();
}

void FbSceneMediator::stopAutoFight() { mode().stopAutoFight(*this); }
