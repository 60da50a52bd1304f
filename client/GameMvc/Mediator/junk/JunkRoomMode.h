#pragma once
// The junk yard (room type 13) in the room scene: leaving closes the junk
// game's board ("JunkMediator") before the exit request. Its piles are
// boxes of the junk game (the row's box column).
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class JunkRoomMode : public RoomMode {
public:
    static constexpr const char* BOARD = "JunkMediator";

    void beforeLeaving(FbSceneMediator& scene) override;
};
