#pragma once
// The corps gathering (room type 16) in the room scene: leaving asks the
// row's question while the gathering is open. The countdown's redraw shows
// the gathering's time left while the boxes are out (TeamMemberProxy.isUpdate)
// and the time to the next boxes otherwise, one panel at a time.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ArmyJunkRoomMode : public RoomMode {
public:
    bool asksToLeave(const FbSceneMediator& scene) const override;
    void countdownRedraw(FbSceneMediator& scene) override;
};
