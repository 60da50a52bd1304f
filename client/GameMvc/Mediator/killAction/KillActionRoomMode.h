#pragma once
// The kill-action room (room type 12) in the room scene: every other player
// is an enemy; during a fight the group marks hide; taps do not move the commander while the final award plays
// (KillActionProxy::isAward); leaving asks first (the row's question) and
// then closes the award board and the boss tip, ends the award's hold and
// pauses task tracing before the exit request.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class KillActionRoomMode : public RoomMode {
public:
    static constexpr const char* AWARD_BOARD = "KillActionAwardMediator";
    static constexpr const char* BOSS_TIP = "KillActionBossUpdateTipMediator";

    bool holdsWalk(const FbSceneMediator&) const override;
    Side sides(FbSceneMediator&, Role&, const GeneralVO&) override { return Side::Enemy; }
    void inFight(FbSceneMediator& scene, bool fighting) override;
    void beforeLeaving(FbSceneMediator& scene) override;
};
