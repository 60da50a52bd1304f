#pragma once
// The cross-fire room (room type 20) in the room scene: every other player
// is an enemy, met only when one of the two carries the fight flag; the
// figures show the trap buffs they bring (CrossFireProxy.buffID for the own
// role, the record's buffId for the others); the cross-fire panel
// ("CrossFireMediator") leaves the screen during a fight; an order of the
// player stops the auto-run; leaving forgets the own buff and the teardown
// takes the ghost effect away. The buffs themselves are the scene's
// (FbSceneCrossFire.cpp).
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class CrossFireRoomMode : public RoomMode {
public:
    static constexpr const char* PANEL = "CrossFireMediator";
    static constexpr const char* GHOST_EFFECT = "ghostEffect";

    void stopAutoFight(FbSceneMediator& scene) override;
    void ownRoleMade(FbSceneMediator& scene, Role& own) override;
    Side sides(FbSceneMediator&, Role&, const GeneralVO&) override { return Side::Enemy; }
    void otherRoleMade(FbSceneMediator& scene, Role& role, const GeneralVO& general) override;
    bool meets(const Role& own, const Role& enemy) const override;
    void inFight(FbSceneMediator& scene, bool fighting) override;
    void beforeLeaving(FbSceneMediator& scene) override;
    void cleared(FbSceneMediator& scene) override;
};
