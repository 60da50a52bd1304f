#pragma once
// "UPDATE_WAR_BIBLE_BTN_STATE": the HUD's war bible button shows in the city
// exactly while the war bible's open bit (row GameConst::OPEN_WAR_BIBLE of
// the feature-open table) is set, and hides anywhere else. Before the HUD
// has its button nothing happens.
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateWarBibleBtnStateCmd : public NoteCommand<EventConst::UPDATE_WAR_BIBLE_BTN_STATE> {
protected:
    void run() override;
};
