#pragma once
// The resource battle rooms (room types 14 and 15) in the room scene:
// another player of the own corps is a team-mate, any other an enemy with
// the other corps' colour; the battle's info panel
// ("ResourceBattleInfoMediator") leaves the screen during a fight and
// comes back after it; the row's leave question is asked unless the war's
// result board ("ResourceBattleEndMediator") is on the stage, whose closing
// leaves the room; leaving closes the panel.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ResourceBattleRoomMode : public RoomMode {
public:
    static constexpr const char* PANEL = "ResourceBattleInfoMediator";
    static constexpr const char* END_BOARD = "ResourceBattleEndMediator";

    Side sides(FbSceneMediator& scene, Role& role, const GeneralVO& general) override;
    void inFight(FbSceneMediator& scene, bool fighting) override;
    bool asksToLeave(const FbSceneMediator& scene) const override;
    void beforeLeaving(FbSceneMediator& scene) override;
};
