#pragma once
// The corps gathering (room type 16) in the room scene: leaving asks the
// row's question while the gathering is open. The countdown's redraw shows
// the gathering's time left while the boxes are out (TeamMemberProxy.isUpdate)
// and the time to the next boxes otherwise, one panel at a time
// (ArmyJunkTimeSkin and ArmyJunkUpdateTimeSkin, centred at y 85). The panels
// are made with the room's record and leave with the room's teardown.
#include <memory>

#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class FbOverTimeComponent;

class ArmyJunkRoomMode : public RoomMode {
public:
    bool asksToLeave(const FbSceneMediator& scene) const override;
    void recordSet(FbSceneMediator& scene) override;
    void cleared(FbSceneMediator& scene) override;
    void countdownRedraw(FbSceneMediator& scene) override;

    const std::shared_ptr<FbOverTimeComponent>& timePanel() const { return timePanel_; }
    const std::shared_ptr<FbOverTimeComponent>& updatePanel() const { return updatePanel_; }

private:
    std::shared_ptr<FbOverTimeComponent> timePanel_, updatePanel_;
};
