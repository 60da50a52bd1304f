#pragma once
// "UPDATA_MESS_FIGHT_BTN_STATE" (none, or a flag): the activity hall's
// free-for-all button shows in the city while its feature is open (row 49
// of the open rows, "messFightBtn"); it is grey and without its dot unless
// the event runs. Elsewhere it hides. Without a true body the hall re-lays
// its grid.
#include <cstddef>

#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdataMessFightBtnStateCmd : public NoteCommand<EventConst::UPDATA_MESS_FIGHT_BTN_STATE> {
public:
    static constexpr std::size_t OPEN_ROW = 49;

protected:
    void run(const bool& skipLayout) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
