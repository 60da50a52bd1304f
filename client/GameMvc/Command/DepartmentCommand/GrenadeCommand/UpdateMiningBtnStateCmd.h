#pragma once
// "UPDATE_MINING_BTN_STATE" (none, or a flag): the activity hall's mining
// button shows in the city while the grenade workshop's mining tab is open
// and hides elsewhere; without a true body the hall re-lays its grid. Its
// dot belongs to the mining game's packets.
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateMiningBtnStateCmd : public NoteCommand<EventConst::UPDATE_MINING_BTN_STATE> {
protected:
    void run(const bool& skipLayout) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
