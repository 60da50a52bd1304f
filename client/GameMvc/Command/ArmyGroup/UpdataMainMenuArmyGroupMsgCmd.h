#pragma once
// "UPDATA_MAIN_MENU_ARMYGROUP_MSG" (no body; the HUD sends it once when it
// is built): the badge of the corps button ("armyGroupBtn", a function icon
// of the city's NPCs) shows while the player belongs to no corps (count -1,
// with client text 3691) and hides in a corps (count 0).
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdataMainMenuArmyGroupMsgCmd : public NoteCommand<EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG> {
public:
    static constexpr int NO_CORPS_TEXT = 3691;

protected:
    void run() override;
};
