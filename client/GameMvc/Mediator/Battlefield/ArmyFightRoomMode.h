#pragma once
// The corps battle (room type 5) in the room scene: leaving asks the row's
// question unless the battle's result board is up. Once the battle started,
// the countdown's redraw writes the end panel (ArmyFightEndTimeSkin,
// centred at y 65): the time left and each side's line, its name (escaped),
// a colon and, in green, its resources over the goal.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ArmyFightRoomMode : public RoomMode {
public:
    static constexpr const char* RESULT_BOARD = "ArmyFightResultBoardMediator";

    static constexpr const char* RESOURCE_COLOUR = "#00ff00";

    bool asksToLeave(const FbSceneMediator& scene) const override;
    void countdownRedraw(FbSceneMediator& scene) override;
};
