#pragma once
// "UPDATE_WORLD_BOSS_BTN_STATE" (none, or a flag): in the city the activity
// hall's world boss button shows while its feature is open; it is open,
// expected, enabled and carries its dot exactly while the event can be
// entered (FBWorldBossProxy::worldBossBtnEnabled), and stands grey without
// its dot otherwise. Elsewhere it hides. A true body comes from a caller
// that places the button: a newly shown button fades in and the grid is not
// laid out again; otherwise the hall lays its grid out.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateWorldBossBtnStateCmd : public NoteCommand<EventConst::UPDATE_WORLD_BOSS_BTN_STATE> {
protected:
    void run(const bool& callerPlaces) override;
    void runWithoutBody(const rt::Notification&) override { run(false); }
};
