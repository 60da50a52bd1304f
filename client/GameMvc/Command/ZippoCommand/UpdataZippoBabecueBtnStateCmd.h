#pragma once
// "UPDATE_ZIPPO_BABECUE_BTN_STATE" (an optional flag; the activity hall
// sends it without one each time it shows): the hall's zippo entry shows
// in the city while open index 34 (HUD row 45) is open and hides in every
// other scene; unless the flag is true the hall lays its grid out again.
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdataZippoBabecueBtnStateCmd : public NoteCommand<EventConst::UPDATE_ZIPPO_BABECUE_BTN_STATE> {
protected:
    void run(const bool& keepLayout) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
