/*
 * Lets the player drag actors between formation seats and asks the server for the change, without
 * moving anyone itself. Arming puts a press listener on each actor; a press starts the drag and
 * the timer, whose ticks light the halo under the actor, and a release sends the request and puts
 * the actor back. The seat points built at the press outlive a drop on another seat, because
 * operateResult needs them to place the actors when the reply comes. A non-null currentDrageRole_
 * is what marks a drag as running.
 */
#include "GameMvc/Mediator/fight/ForamtionMediator.h"

#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/StudyCalls.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "tool/PointTool.h"
#include "view/newScene/HaloCell.h"
#include "view/newScene/Role.h"

ForamtionMediator::ForamtionMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {
    timerListeners_.listen(dragTimer_, rt::TimerEvent::TIMER, [this](rt::Event&) { scanHalos(); });
}

ForamtionMediator::~ForamtionMediator() = default;

std::vector<std::string> ForamtionMediator::listNotificationInterests() const {
    return {EventConst::FORMATION_INIT, EventConst::FORMATION_UNINIT};
}

void ForamtionMediator::handleNotification(const rt::Notification& note) {
    if (const auto* body = note.body(EventConst::FORMATION_INIT)) arm(*body);
    else if (note.is(EventConst::FORMATION_UNINIT)) disarm();
}

void ForamtionMediator::arm(const FormationInitBody& body) {
    if (hasInit_) return;
    hasInit_ = true;
    leftArr_ = body.roleArr;
    lineupCellArr_ = body.haloArr;
    lineupCellStartPoint_ = body.lineupCellStartPoint;
    pressListeners_.clear();
    for (const auto& role : leftArr_) {
        if (!role) continue;
        role->setButtonMode(true);
        // The listener holds the actor weakly, so it does not extend the actor's life; leftArr_ is
        // the owner on this side.
        std::weak_ptr<Role> weak = role;
        pressListeners_.listen(*role, rt::MouseEvent::MOUSE_DOWN, [this, weak](rt::Event&) {
            if (auto r = weak.lock()) press(r);
        });
    }
}

void ForamtionMediator::disarm() {
    // A drag cut short sends no request: the actor returns to the point stored at the press,
    // before the lists and seat points are dropped.
    if (dragging()) {
        currentDrageRole_->stopDrag();
        currentDrageRole_->setPosition(dragePoint_.x, dragePoint_.y);
        currentDrageRole_ = nullptr;
    }
    dragTimer_.stop();
    endDragListeners();
    pressListeners_.clear();
    for (const auto& role : leftArr_)
        if (role) role->setButtonMode(false);
    leftArr_.clear();
    lineupCellArr_.clear();
    lineupCellStartPoint_.reset();
    seatObjet_.reset();
    hasInit_ = false;
}

void ForamtionMediator::setSeatObject() {
    if (seatObjet_ || !lineupCellStartPoint_) return;
    std::map<uint32_t, rt::Point> seats;
    // Keys are seat indices 0 to 8 and values are the origin plus that seat's offset: origin (100,
    // 50) with offset (20, 30) gives (120, 80).
    for (uint32_t i = 0; i < PointTool::L_Points.size() && i < 9; ++i)
        seats[i] = {lineupCellStartPoint_->x + PointTool::L_Points[i].x,
                    lineupCellStartPoint_->y + PointTool::L_Points[i].y};
    seatObjet_ = std::move(seats);
}

bool ForamtionMediator::isSelf(const Role& role) const {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && role.role() && coreOf(*role.role()).id == coreOf(*generals->selfGeneral()).id;
}

bool ForamtionMediator::ownSeat(const HaloCell& halo) const {
    return currentDrageRole_ && currentDrageRole_->role() &&
           halo.seatIndex == placeOf(*currentDrageRole_->role()).seatID;
}

void ForamtionMediator::press(const std::shared_ptr<Role>& role) {
    // Only one actor can be dragged at a time; a second press during a drag is ignored.
    if (!hasInit_ || !role || dragging()) return;
    setSeatObject();
    currentDrageRole_ = role;
    dragePoint_ = {role->x(), role->y()};
    // The return point is the actor's seat when that is known, and otherwise the place where it
    // stood when pressed.
    if (seatObjet_ && role->role()) {
        auto it = seatObjet_->find(placeOf(*role->role()).seatID);
        if (it != seatObjet_->end()) dragePoint_ = it->second;
    }
    dragListeners_.listen(*role, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { release(); });
    // Listening on the stage too catches a release away from the actor. If both listeners fire for
    // one release, the second call finds no drag and returns.
    if (stage_) dragListeners_.listen(*stage_, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { release(); });
    role->startDrag();
    dragTimer_.start();
    if (StudyCalls::currentGuideID() == StudyCalls::FIELD_DRAG_GUIDE && !isSelf(*role))
        send(EventConst::FORMATION_START_DRAGIN);
}

std::shared_ptr<HaloCell> ForamtionMediator::haloUnderActor() const {
    if (!currentDrageRole_ || !currentDrageRole_->hotArea) return nullptr;
    // Scanning from the end means that where two halos overlap the actor, the later one in the
    // list wins.
    for (auto it = lineupCellArr_.rbegin(); it != lineupCellArr_.rend(); ++it) {
        const auto& halo = *it;
        if (halo && halo->hitTestArea() && halo->hitTestArea()->hitTestObject(*currentDrageRole_->hotArea)) return halo;
    }
    return nullptr;
}

void ForamtionMediator::scanHalos() {
    if (!dragging()) return;
    std::shared_ptr<HaloCell> candidate = haloUnderActor();
    // The own seat and, under the guide, any seat but GUIDE_SEAT count as no candidate, so
    // hovering there lights nothing.
    if (candidate && ownSeat(*candidate)) candidate = nullptr;
    if (candidate && StudyCalls::currentGuideID() == StudyCalls::FIELD_DRAG_GUIDE && candidate->seatIndex != GUIDE_SEAT)
        candidate = nullptr;
    // True is the idle state and false the lit one. Every halo is set on each tick, so the one
    // just left goes idle, and with no candidate all do.
    for (const auto& halo : lineupCellArr_)
        if (halo) halo->setState(halo != candidate);
}

void ForamtionMediator::endDragListeners() { dragListeners_.clear(); }

void ForamtionMediator::release() {
    if (!dragging()) return;
    // This copy keeps the actor usable to the end of the function, after the member is cleared.
    const std::shared_ptr<Role> role = currentDrageRole_;
    dragTimer_.stop();
    role->stopDrag();
    endDragListeners();
    changeFormation = false;

    const bool guide9 = StudyCalls::currentGuideID() == StudyCalls::FIELD_DRAG_GUIDE;
    const int32_t id = role->role() ? coreOf(*role->role()).id : 0;
    // The halo is looked up while the actor still lies where it was dropped; moving it back first
    // would test its old seat instead.
    if (const std::shared_ptr<HaloCell> halo = haloUnderActor()) {
        if (ownSeat(*halo)) {
            // No request goes out, so no reply is awaited and the seat points can go; the next
            // press builds them again.
            seatObjet_.reset();
        } else if (guide9) {
            if (halo->seatIndex == GUIDE_SEAT && !isSelf(*role)) {
                // The request counts seats from 1 while the halos count from 0, so seat index 1 is
                // sent as 2.
                send(PacketConst::FORMATION_IN_S, FormationInRequest{int32_t(GUIDE_SEAT + 1), id});
                StudyCalls::finishDragStep();
                if (auto field = scenes::field()) field->allowMove = true;
            } else {
                // A drop the guide does not accept sends nothing, and its halo is put back to
                // idle.
                halo->setState(true);
            }
            changeFormation = true;
        } else {
            send(PacketConst::FORMATION_IN_S, FormationInRequest{int32_t(halo->seatIndex + 1), id});
            changeFormation = true;
        }
    }
    // The guide is read again instead of using guide9, since finishDragStep may have run in
    // between; the notice goes out only if the drag guide is still current.
    if (StudyCalls::currentGuideID() == StudyCalls::FIELD_DRAG_GUIDE) send(EventConst::FORMATION_NO_DRAGIN);
    // The actor goes back even after a request was sent; its new seat is applied in operateResult.
    role->setPosition(dragePoint_.x, dragePoint_.y);
    currentDrageRole_ = nullptr;
}

void ForamtionMediator::operateResult(const std::vector<FormationRow>& rows) {
    // Seat points exist only after a press, so a formation arriving without one moves nobody.
    if (!seatObjet_) return;
    for (const auto& halo : lineupCellArr_)
        if (halo) halo->setState(true);
    for (const FormationRow& row : rows) {
        if (!row.general) continue;
        auto seat = seatObjet_->find(row.seatIndex);
        if (seat == seatObjet_->end()) continue;
        for (const auto& role : leftArr_) {
            // Actors are matched to rows by general id, not by object. A row whose seat or general
            // has no match here is skipped.
            if (role && role->role() && coreOf(*role->role()).id == coreOf(*row.general).id) {
                role->setPosition(seat->second.x, seat->second.y);
                break;
            }
        }
    }
    seatObjet_.reset();
}

GAME_MEDIATOR(ForamtionMediator)
