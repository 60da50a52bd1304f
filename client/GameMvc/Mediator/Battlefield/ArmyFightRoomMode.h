#pragma once
// The corps battle (room type 5) in the room scene: leaving asks the row's
// question unless the battle's result board is up.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ArmyFightRoomMode : public RoomMode {
public:
    static constexpr const char* RESULT_BOARD = "ArmyFightResultBoardMediator";

    bool asksToLeave(const FbSceneMediator& scene) const override;
};
