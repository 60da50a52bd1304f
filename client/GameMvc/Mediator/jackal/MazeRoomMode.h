#pragma once
// The underground maze (room type 6) in the room scene: each room's record
// names the floor for the floor HUD (JackalAwardMediator: its name, and the
// floor banner when the HUD shows); the HUD's view hides during a fight; an
// order of the player stops the maze's auto-fight; after the exit request
// the fortress panel is asked for again and the award board closes. A built
// room shows the award board (without its tween) and starts the maze's
// auto-fight.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class MazeRoomMode : public RoomMode {
public:
    static constexpr const char* AWARD_BOARD = "JackalAwardMediator";

    void recordSet(FbSceneMediator& scene) override;
    void built(FbSceneMediator& scene) override;
    void inFight(FbSceneMediator& scene, bool fighting) override;
    void stopAutoFight(FbSceneMediator& scene) override;
    void afterLeaving(FbSceneMediator& scene) override;
};
