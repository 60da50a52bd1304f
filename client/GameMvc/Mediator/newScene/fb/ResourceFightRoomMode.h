#pragma once
// The two-side flag battle (room type 2) in the room scene: once the game
// started, the countdown's redraw writes the resource lines of the resource
// info panel (ResouceInfoMediator::updataResource).
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ResourceFightRoomMode : public RoomMode {
public:
    void countdownRedraw(FbSceneMediator& scene) override;
};
