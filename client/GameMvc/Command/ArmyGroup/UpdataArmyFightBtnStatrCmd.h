#pragma once
// "UPDATA_ARMY_FIGHT_BTN_STATE" (none, or the running flag): the activity
// hall's corps battle entry shows in the city for a player with a corps and
// hides elsewhere; its open and expected flags, its grey look and its dot
// follow whether a corps battle runs. Without a true body the hall lays its
// grid out again. Nothing changes before the hall has its entries.
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdataArmyFightBtnStatrCmd : public NoteCommand<EventConst::UPDATA_ARMY_FIGHT_BTN_STATE> {
protected:
    void run(const bool& skipLayout) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
