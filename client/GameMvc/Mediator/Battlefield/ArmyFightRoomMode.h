#pragma once
// The corps battle (room type 5) in the room scene: the figures of the own
// role and of the roster's players show the resource they carry (their
// description line), an enemy's corps line in its colour. Leaving asks the row's
// question unless the battle's result board is up. Once the battle started,
// the countdown's redraw writes the end panel (ArmyFightEndTimeSkin,
// centred at y 65): the time left and each side's line, its name (escaped),
// a colon and, in green, its resources over the goal. The start wait's
// redraw shows the time to the start (ArmyFightStartTimeSkin, centred at
// y 85). Both panels are made with the room's record and leave with the
// room's teardown.
//
// The battle's two resource points (its fighting room, sub-type 0) are made
// once, labelled by their side at every room build and put among the
// actors. A tap on one goes no further: the own role walks to 5 px below it
// and there collects at the other side's point ("CORPS_RESOURCE_COLLECT_S")
// or hands in at its own ("CORPS_RESOURCE_HAND_IN_S").
#include <memory>
#include <vector>

#include "GameMvc/Mediator/newScene/fb/RoomMode.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/EventDispatcher.h"
#include "view/newScene/FlagComponent.h"

class ArmyFightEndTimeComponent;
class FbOverTimeComponent;

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

class ArmyFightRoomMode : public RoomMode {
public:
    static constexpr const char* RESULT_BOARD = "ArmyFightResultBoardMediator";

    static constexpr const char* RESOURCE_COLOUR = "#00ff00";

    static constexpr uint32_t ENEMY_CORPS_COLOUR = 14614528;  // the corps line of an enemy

    void ownRoleMade(FbSceneMediator& scene, Role& own) override;
    void rosterRoleMade(FbSceneMediator& scene, Role& role, bool enemy) override;
    bool asksToLeave(const FbSceneMediator& scene) const override;
    void recordSet(FbSceneMediator& scene) override;
    void cleared(FbSceneMediator& scene) override;
    void countdownRedraw(FbSceneMediator& scene) override;
    void startWaitRedraw(FbSceneMediator& scene) override;
    void startWaitEnded(FbSceneMediator& scene) override;

    const std::shared_ptr<FbOverTimeComponent>& startPanel() const { return startPanel_; }
    const std::shared_ptr<ArmyFightEndTimeComponent>& endPanel() const { return endPanel_; }

    static constexpr uint32_t TEXT_RESOURCE_POINT = 3675;
    static constexpr const char* OTHER_POINT_COLOUR = "#df0000";
    static constexpr int POINT_OFFSET_Y = 5;
    // The points of the fighting room (made on its first build), labelled
    // and put among the actors; nothing in the waiting rooms.
    void addResourcePoints(FbSceneMediator& scene, const RoomVOPtr& room) override;
    std::vector<std::shared_ptr<FlagComponent>> resourcePoints() const override { return points_; }
    // A tap on a point of that flag type (a resource point: 7) and team.
    void pointTapped(FbSceneMediator& scene, rt::Event& e, const rt::DisplayObject& point, int32_t type,
                     int32_t index) override;

private:
    std::shared_ptr<FbOverTimeComponent> startPanel_;
    std::shared_ptr<ArmyFightEndTimeComponent> endPanel_;
    std::vector<std::shared_ptr<FlagComponent>> points_;
    rt::ListenerScope taps_;
};
