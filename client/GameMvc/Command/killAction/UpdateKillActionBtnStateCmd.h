#pragma once
// "UPDATE_KILL_ACTION_BTN_STATE" (no body): the kill action button shows in the activity hall while the city is
// the active scene and its feature is open, and counts as open exactly
// then; elsewhere it hides. The hall lays its grid out after every run.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateKillActionBtnStateCmd : public NoteCommand<EventConst::UPDATE_KILL_ACTION_BTN_STATE> {
protected:
    void run() override;
};
