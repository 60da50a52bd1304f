#pragma once
// "SHOW_SINGLE_GENERAL": the general detail board addresses the general
// (GeneralInfosProxy ctype 1, currentGeneral), lists the roster and shows
// it. Nothing sends it today.
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/GeneralVOPtr.h"

class ShowSingleGeneralCmd : public NoteCommand<EventConst::SHOW_SINGLE_GENERAL> {
protected:
    void run(const GeneralVOPtr& general) override;
};
