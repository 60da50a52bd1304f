#pragma once
// "UPDATE_RES_BATTLE_STATE" (none, or a flag): in the city the activity
// hall's resource battle button shows for a player in a corps; it is open
// and enabled while the war runs or a site reward waits, and expected and
// dotted while the war runs. Elsewhere it hides and its flicker stops. A
// true body comes from a caller that places the button: a newly shown
// button fades in and the grid is not laid out again; otherwise the hall
// lays its grid out.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateResBattleBtnStateCmd : public NoteCommand<EventConst::UPDATE_RES_BATTLE_STATE> {
protected:
    void run(const bool& callerPlaces) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
