#pragma once
// The world-boss room (room type 10) in the room scene: the other players
// are team-mates; the world-boss panel ("WorldBossMediator") and the group
// marks leave the screen during a fight, the panel comes back after it;
// taps do not walk while the received death time is above 0; leaving
// pauses task tracing, closes the panel and the punishment board, clears
// the panel (WorldBossMediator::dispose: both times end, the boxes untick),
// lifts the grey screen and fades the block out before the exit request. A
// built room puts up the block until the boss fight has begun
// (FBWorldBossProxy.worldBossHasFight).
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class WorldBossRoomMode : public RoomMode {
public:
    static constexpr const char* PANEL = "WorldBossMediator";
    static constexpr const char* PUNISH_BOARD = "WorldBossPunishMediator";

    bool holdsWalk(const FbSceneMediator&) const override;
    Side sides(FbSceneMediator&, Role&, const GeneralVO&) override { return Side::Mate; }
    void inFight(FbSceneMediator& scene, bool fighting) override;
    void beforeLeaving(FbSceneMediator& scene) override;
    void built(FbSceneMediator& scene) override;
};
