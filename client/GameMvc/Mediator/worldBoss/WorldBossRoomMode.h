#pragma once
// The world-boss room (room type 10) in the room scene: the other players
// are team-mates; the world-boss panel ("WorldBossMediator") and the group
// marks leave the screen during a fight, the panel comes back after it;
// taps do not walk while the received death time is above 0; leaving
// pauses task tracing, closes the panel and the punishment board, clears
// the panel (WorldBossMediator::dispose: both times end, the boxes untick),
// lifts the grey screen and fades the block out before the exit request. A
// built room puts up the block until the boss fight has begun
// (FBWorldBossProxy.worldBossHasFight), and the monsters stay hidden until
// then (as the room's record found it): one "WorldBossCopyBlock" on the
// door layer at (327, 169), which holds taps left of screen x 321 while it
// stands and fades out in 1 s when the fight begins or the room is left;
// the room's teardown takes it off its layer with the rest.
#include <memory>

#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

namespace rt {
class DisplayObject;
}

class WorldBossRoomMode : public RoomMode {
public:
    static constexpr const char* PANEL = "WorldBossMediator";
    static constexpr const char* PUNISH_BOARD = "WorldBossPunishMediator";

    bool holdsWalk(const FbSceneMediator&) const override;
    Side sides(FbSceneMediator&, Role&, const GeneralVO&) override { return Side::Mate; }
    void monsterMade(FbSceneMediator& scene, Role& monster) override;
    void inFight(FbSceneMediator& scene, bool fighting) override;
    void beforeLeaving(FbSceneMediator& scene) override;
    void built(FbSceneMediator& scene) override;

    static constexpr double BLOCK_X = 327, BLOCK_Y = 169;
    static constexpr double BLOCK_FADE_S = 1;
    // Puts the block up, once.
    void createBlock(FbSceneMediator& scene) override;
    // Fades it out, then it goes; nothing without a block.
    void removeBlock() override;
    bool blockStands() const;
    std::shared_ptr<rt::DisplayObject> block() const override { return block_; }

private:
    std::shared_ptr<rt::DisplayObject> block_;
};
