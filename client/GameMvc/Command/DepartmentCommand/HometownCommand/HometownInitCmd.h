#pragma once
// "HOEMTOWN_INIT": the general update packets changed the roster's values;
// the team board redraws everything while it is on the stage.
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameMvc/Command/BodyCommand.h"

class HometownInitCmd : public NoteCommand<EventConst::HOEMTOWN_INIT> {
protected:
    void run() override;
};
