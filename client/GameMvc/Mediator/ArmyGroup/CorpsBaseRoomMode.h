#pragma once
// The corps base (room type 18) in the room scene: the other players are
// team-mates; leaving and the room's teardown hide the corps boss's view
// ("CORPS_BOSS_CHANGEVIEW_VISIBLE" false). Each built base room gets the
// corps base's layer with its statues (CorpsBaseSceneMediator::showCarves).
// A statue joins the actor layer and the depth sort once; removing one that
// is not there does nothing.
#include <memory>

#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

namespace rt {
class DisplayObject;
}

class CorpsBaseRoomMode : public RoomMode {
public:
    Side sides(FbSceneMediator&, Role&, const GeneralVO&) override { return Side::Mate; }
    void afterLeaving(FbSceneMediator& scene) override;
    void cleared(FbSceneMediator& scene) override;
    void built(FbSceneMediator& scene) override;

    void addStatue(FbSceneMediator& scene, const std::shared_ptr<rt::DisplayObject>& statue) override;
    void removeStatue(FbSceneMediator& scene, const std::shared_ptr<rt::DisplayObject>& statue) override;
};
