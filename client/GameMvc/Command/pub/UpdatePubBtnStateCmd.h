#pragma once
// "UPDATE_PUB_BTN_STATE" (none, or true to let the button fade in): the
// activity hall's tavern button. In the city with the tavern's feature open
// it shows while pushes are left (useCount below totalCount, its isOpen),
// with its dot while totalCount - useCount is above 0; otherwise it hides.
// Without a true body the hall re-lays its grid.
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdatePubBtnStateCmd : public NoteCommand<EventConst::UPDATE_PUB_BTN_STATE> {
public:
    static constexpr int COUNT_TEXT = 20122;  // the dot's text id

protected:
    void run(const bool& fadeIn) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
