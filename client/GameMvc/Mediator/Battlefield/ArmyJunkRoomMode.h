#pragma once
// The corps gathering (room type 16) in the room scene: leaving asks the
// row's question while the gathering is open.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ArmyJunkRoomMode : public RoomMode {
public:
    bool asksToLeave(const FbSceneMediator& scene) const override;
};
