#pragma once
// "UPDATE_JACKAL_BTN_STATE" (none, or a flag): in the city the activity
// hall's fortress button shows and counts as open while its feature is
// open and the server does not hide the entry (JackalProxy::isHideIcon);
// otherwise it hides and is not open. Elsewhere it hides and keeps its open
// flag. A true body (the VIP-level reply with the entry not hidden) lets a
// newly shown button slide in without a new grid layout; otherwise the hall
// lays its grid out.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateJackalBtnStateCmd : public NoteCommand<EventConst::UPDATE_JACKAL_BTN_STATE> {
protected:
    void run(const bool& callerPlaces) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
