#pragma once
// The formation drag in scenes, registered as "ForamtionMediator" (no view
// of its own; the layer manager hands it the stage).
//
// "FORMATION_INIT" arms it with the scene's draggable actors (the
// followers, then the own commander), the seat halos and the halo layer's
// position, the origin of the seat offsets; a second "FORMATION_INIT" while
// armed changes nothing. "FORMATION_UNINIT" disarms.
//
// A press on an armed actor drags it: it follows the finger, and every
// 100 ms the halos are scanned from the last to the first for the first
// whose 20 x 20 hit area overlaps the bounding box of the actor's foot area;
// that halo lights up unless it is the actor's own seat (under guide 9 only
// seat index 1 lights up). A release anywhere on the stage ends the drag:
// the actor goes back to its own seat, and a halo of another seat under it
// sends "FORMATION_IN_S" with that seat number (index + 1). The actors move
// only when the server's formation arrives (operateResult, called by the
// formation reply). Under guide 9 only a follower dropped on seat index 1
// counts; that drop finishes the guide's step.
//
// changeFormation tells the scenes that the tap that ended a drag on
// another seat is no tap on what lies under the actor.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/LayerUser.h"
#include "GameMvc/Mediator/newScene/FormationDrag.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/mvc/Facade.h"

class Role;
class HaloCell;
struct FormationInitBody;

class ForamtionMediator : public rt::Mediator, public LayerUser, public FormationDrag {
public:
    static constexpr const char* NAME = "ForamtionMediator";
    static constexpr double DRAG_TICK_MS = 100;
    // The seat index a follower goes to under guide 9.
    static constexpr uint32_t GUIDE_SEAT = 1;

    explicit ForamtionMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ForamtionMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    void setStage(rt::Stage* stage) override { stage_ = stage; }

    // Builds the seat points when they are absent and the origin is known.
    void setSeatObject();
    // Moves the actors of the rows' generals to their rows' seats (nothing
    // without seat points); the halos go idle and the seat points are
    // dropped.
    void operateResult(const std::vector<FormationRow>& rows);
    // Called when a general's level changes; nothing to refresh here.
    void refreshToolTip() {}

    // changeFormation (FormationDrag): the last drag ended on another
    // seat's halo.

    // ---- state, for the scenes and tests
    bool hasInit() const { return hasInit_; }
    bool dragging() const { return currentDrageRole_ != nullptr; }
    const std::shared_ptr<Role>& currentDrageRole() const { return currentDrageRole_; }
    rt::Point dragePoint() const { return dragePoint_; }
    const std::optional<std::map<uint32_t, rt::Point>>& seatObjet() const { return seatObjet_; }
    bool dragTimerRunning() const { return dragTimer_.running(); }

    // A press on an armed actor, and the release that ends its drag (the
    // actors' and the stage's listeners call them).
    void press(const std::shared_ptr<Role>& role);
    void release();
    // One tick of the drag timer.
    void scanHalos();

private:
    void arm(const FormationInitBody& body);
    void disarm();
    // The last halo (scanning from the end) that the dragged actor's foot
    // area overlaps, or null.
    std::shared_ptr<HaloCell> haloUnderActor() const;
    bool ownSeat(const HaloCell& halo) const;
    bool isSelf(const Role& role) const;
    void endDragListeners();

    std::vector<std::shared_ptr<Role>> leftArr_;
    std::vector<std::shared_ptr<HaloCell>> lineupCellArr_;
    std::optional<rt::Point> lineupCellStartPoint_;
    std::optional<std::map<uint32_t, rt::Point>> seatObjet_;
    rt::Timer dragTimer_{DRAG_TICK_MS};
    std::shared_ptr<Role> currentDrageRole_;
    rt::Point dragePoint_;
    bool hasInit_ = false;
    rt::Stage* stage_ = nullptr;
    rt::ListenerScope pressListeners_;
    rt::ListenerScope dragListeners_;
    rt::ListenerScope timerListeners_;
};
