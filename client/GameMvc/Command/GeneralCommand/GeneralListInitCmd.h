#pragma once
// "GENERALLIST_INIT" (the own general board, once, when built): while the
// board shows no general yet, fills its list with the fighting generals,
// the current general selected, and shows the current general, or the
// first fighting general when the current one is not among them.
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameMvc/Command/BodyCommand.h"

class GeneralListInitCmd : public NoteCommand<EventConst::GENERALLIST_INIT> {
protected:
    void run() override;
};
