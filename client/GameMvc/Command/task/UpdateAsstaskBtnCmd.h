#pragma once
// "UPDATE_ASSTASK_BTN_STATE" (no body; sent each time the activity hall
// opens): the hall's assassination button shows in the city while the
// feature of HUD row GameConst::ASS_TASK (open index 28) is open, and hides
// elsewhere; then the hall lays its grid out again.
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateAsstaskBtnCmd : public NoteCommand<EventConst::UPDATE_ASSTASK_BTN_STATE> {
protected:
    void run() override;
};
