#pragma once
// "GENERALLIST_SELECT_ITEM" [board kind, general id]: a list cell was
// chosen. Kind 0 (the own board): the fighting general of that id becomes
// the current general (ctype 1) and the own board shows it; nothing when
// it already is the current one. Any other kind: the card's general of
// that id shows on the card board. An id not found changes nothing.
#include "GameLogic/Event/GeneralBodies.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameMvc/Command/BodyCommand.h"

class SelectGeneralItemCmd : public NoteCommand<EventConst::GENERALLIST_SELECT_ITEM> {
protected:
    void run(const GeneralSelection& selection) override;
};
