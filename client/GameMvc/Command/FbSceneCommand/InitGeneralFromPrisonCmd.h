#pragma once
// "GENERAL_FROM_PRISON_INIT" (body: the captured general): hands the general
// to the captured-general board, which keeps it. Nothing sends the
// notification today; the board is registered but never opened.
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/GeneralVOPtr.h"

class InitGeneralFromPrisonCmd : public NoteCommand<EventConst::GENERAL_FROM_PRISON_INIT> {
protected:
    void run(const GeneralVOPtr& general) override;
};
