#pragma once
// The kill-action room (room type 12) in the room scene: every other player
// is an enemy; during a fight the group marks hide and the block stays
// shown; leaving asks first (the row's question) and then closes the award
// board and the boss tip and pauses task tracing before the exit request.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class KillActionRoomMode : public RoomMode {
public:
    static constexpr const char* AWARD_BOARD = "KillActionAwardMediator";
    static constexpr const char* BOSS_TIP = "KillActionBossUpdateTipMediator";

    Side sides(FbSceneMediator&, Role&, const GeneralVO&) override { return Side::Enemy; }
    void inFight(FbSceneMediator& scene, bool fighting) override;
    void beforeLeaving(FbSceneMediator& scene) override;
};
