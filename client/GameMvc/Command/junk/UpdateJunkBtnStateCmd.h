#pragma once
// "UPDATE_JUNK_BTN_STATE" (no body): in the city the activity hall's junk
// yard button shows and counts as open while its feature is open and games
// are left (JunkProxy::leftCount above 0), with its dot and expected flag
// by that count; a closed feature hides it and it is not open. Elsewhere it
// hides and keeps its open flag. The hall lays its grid out after every run.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateJunkBtnStateCmd : public NoteCommand<EventConst::UPDATE_JUNK_BTN_STATE> {
protected:
    void run() override;
};
