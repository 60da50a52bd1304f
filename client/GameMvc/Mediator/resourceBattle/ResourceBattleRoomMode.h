#pragma once
// The resource battle rooms (room types 14 and 15) in the room scene:
// another player of the own corps is a team-mate, any other an enemy with
// the other corps' colour; the battle's info panel
// ("ResourceBattleInfoMediator") leaves the screen during a fight and
// comes back after it; leaving (after the row's question) closes it.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ResourceBattleRoomMode : public RoomMode {
public:
    static constexpr const char* PANEL = "ResourceBattleInfoMediator";

    Side sides(FbSceneMediator& scene, Role& role, const GeneralVO& general) override;
    void inFight(FbSceneMediator& scene, bool fighting) override;
    void beforeLeaving(FbSceneMediator& scene) override;
};
