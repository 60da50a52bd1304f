#pragma once
// "UPDATA_LIFE_ISLAND_BTN_STATE" (no body): the life island button shows in the activity hall while the city is
// the active scene and its feature is open, and counts as open exactly
// then; elsewhere it hides. The hall lays its grid out after every run.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdataLifeIslandBtnStateCmd : public NoteCommand<EventConst::UPDATA_LIFE_ISLAND_BTN_STATE> {
protected:
    void run() override;
};
