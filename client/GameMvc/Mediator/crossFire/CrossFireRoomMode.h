#pragma once
// The cross-fire room (room type 20) in the room scene: every other player
// is an enemy, met only when one of the two carries the fight flag; the
// figures show the trap buffs they bring (CrossFireProxy.buffID for the own
// role, the record's buffId for the others); the cross-fire panel
// ("CrossFireMediator") leaves the screen during a fight; an order of the
// player stops the auto-run; leaving forgets the own buff and the teardown
// takes the ghost effect away. The buffs themselves are the scene's
// (FbSceneCrossFire.cpp).
//
// A built room places the trap item and, while the auto-run is on
// (CrossFireProxy.isAuto), starts it ("CROSS_FIRE_AUTO_RUN_START").
//
// The room's trap item (CrossFireProxy.magicVO) stands among the figures
// at its place; kind 13 faces left when the room's first door lies left of
// x 800, kind 5 covers the screen ((clip size - stage size) / 2, halved to
// whole units). The own role that walks into its hit area sets it off once:
// kind 9 first shows frame 2 and tells the server 50 ms later, the other
// kinds at once (op 686); kind 11 goes off by a tap that walks the own
// role there. Effects 3 and 4 play the item once from frame 2; effect 13
// puts the figure on the ghost trail ("ghostEffect" in the effect layer),
// and the end of its effects takes it off.
#include <memory>

#include "GameMvc/Mediator/newScene/fb/RoomMode.h"
#include "rt/core/Timers.h"

class Magic;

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
    void built(FbSceneMediator& scene) override;
    void createMagic(FbSceneMediator& scene) override;
    void trapTest(FbSceneMediator& scene) override;
    void trapEffect(FbSceneMediator& scene, Role& role, int32_t effect) override;
    void trapEffectsEnded(FbSceneMediator& scene, Role& role) override;

    static constexpr double MIRROR_DOOR_X = 800;
    static constexpr int32_t MIRRORED_KIND = 13, SCREEN_KIND = 5, DELAYED_KIND = 9, GHOST = 13;
    static constexpr double DELAY_MS = 50;

    const std::shared_ptr<Magic>& magic() const { return magic_; }

private:
    void placeMagic(FbSceneMediator& scene);
    void removeMagic();

    std::shared_ptr<Magic> magic_;
    rt::TimerScope delay_;
};
