#pragma once
// The corps base (room type 18) in the room scene: the other players are
// team-mates; leaving and the room's teardown hide the corps boss's view
// ("CORPS_BOSS_CHANGEVIEW_VISIBLE" false). Each built base room gets the
// corps base's layer with its statues (CorpsBaseSceneMediator::showCarves).
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class CorpsBaseRoomMode : public RoomMode {
public:
    Side sides(FbSceneMediator&, Role&, const GeneralVO&) override { return Side::Mate; }
    void afterLeaving(FbSceneMediator& scene) override;
    void cleared(FbSceneMediator& scene) override;
    void built(FbSceneMediator& scene) override;
};
