#pragma once
// The underground maze (room type 6) in the room scene: an order of the
// player stops the maze's auto-fight; after the exit request the fortress
// panel is asked for again and the award board closes.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class MazeRoomMode : public RoomMode {
public:
    static constexpr const char* AWARD_BOARD = "JackalAwardMediator";

    void stopAutoFight(FbSceneMediator& scene) override;
    void afterLeaving(FbSceneMediator& scene) override;
};
