#pragma once
// The free-for-all (room type 9) in the room scene: its entry leaves the
// sign-up board open (the row's keeps) and slides it away, so that it hides
// once the room stands. The countdown's redraw shows the time left while the
// commander may walk (FbBaseSceneMediator::allowMove).
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class MessFightRoomMode : public RoomMode {
public:
    void entering() override;
    void countdownRedraw(FbSceneMediator& scene) override;
};
