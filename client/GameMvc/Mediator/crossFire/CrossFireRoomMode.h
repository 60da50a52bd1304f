#pragma once
// The cross-fire room (room type 20) in the room scene: every other player
// is an enemy, met only when one of the two carries the fight flag; the
// figures show the trap buffs they bring (CrossFireProxy.buffID for the own
// role, the record's buffId for the others); the cross-fire panel
// ("CrossFireMediator") leaves the screen during a fight; an order of the
// player stops the auto-run; leaving forgets the own buff and the teardown
// takes the ghost effect away.
//
// Buffs: a trap hit reported by the server shows its buff on the hit
// player's actor, and the end of the buff restores the actor. The own role
// has one cross-fire timer (cfInterval): the blind countdown or the random
// walking. The black silhouette of buff 1 lasts CF_BLACK_MS for the hit
// actor only: the shared black time is raised just for that actor's
// setBlack and put back at once, so a silhouette that another actor takes
// meanwhile (a mount take-off) keeps its usual length.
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
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/newScene/fb/RoomMode.h"
#include "rt/core/Timers.h"

class Magic;

namespace rt {
class DisplayObject;
}

class CrossFireRoomMode : public RoomMode {
public:
    static constexpr const char* PANEL = "CrossFireMediator";
    static constexpr const char* GHOST_EFFECT = "ghostEffect";

    // The blind cover leaves the screen with the mode.
    ~CrossFireRoomMode() override;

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

    // ---- buffs
    // The buff of that magic id on the first actor with the player key; the
    // own role's buff is kept in CrossFireProxy.buffID across rooms.
    void attacked(FbSceneMediator& scene, const std::string& index2, int32_t magicID, int32_t lastTime) override;
    // Ends every buff of that player's actor.
    void removeRoleBuff(FbSceneMediator& scene, const std::string& index2) override;
    void addRoleBuff(FbSceneMediator& scene, Role& role, int32_t magicID, int32_t lastTime = 0);
    // One random walk of the own role now, then CF_RANDOM_WALKS more a
    // second apart.
    void moveRandom(FbSceneMediator& scene);
    // The cross-fire timer and the blind cover go.
    void clearBuffs() override;
    static constexpr int CF_RANDOM_WALKS = 20, CF_STEP_MS = 1000, CF_BLACK_MS = 50000;
    static constexpr const char* CF_SLOW_LIBRARY = "crossfire_4";
    static constexpr const char* CF_SLOW_CLIP = "Crossfire_4_Buff";
    static constexpr const char* CF_BLIND_LIBRARY = "crossfire_5";
    static constexpr const char* CF_BLIND_CLIP = "CrossFireMaskEffect";
    rt::TimerScope cfInterval;  // the own role's one cross-fire timer
    std::shared_ptr<rt::DisplayObject> blindClip;

private:
    void placeMagic(FbSceneMediator& scene);
    void removeMagic();

    std::shared_ptr<Magic> magic_;
    rt::TimerScope delay_;
};
