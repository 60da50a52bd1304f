#pragma once
// "UPDATA_ARMY_JUNK_BTN_STATE" (none, or the open flag): the activity hall's
// corps gathering entry shows in the city for a player with a corps and
// hides elsewhere; its open and expected flags, its grey look and its dot
// follow whether the gathering is open. Without a true body the hall lays
// its grid out again.
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdataArmyJunkBtnStateCmd : public NoteCommand<EventConst::UPDATA_ARMY_JUNK_BTN_STATE> {
protected:
    void run(const bool& skipLayout) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
