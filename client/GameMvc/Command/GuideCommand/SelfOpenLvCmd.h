#pragma once
// "SELF_OPEN_LV" (SelfOpenLvBody): a tutorial step opens one feature on the
// client. The bit is set in TaskGuideProxy::openStr (padded with "0" up to
// it); the rows of that open index that still have a presentation
// (introduceID above 0) go to the unlock presentation with the callback,
// which refreshes the HUD and calls it once the player confirms. Without
// such a row the HUD follows at once ("SET_OPEN_LV" false) and the callback
// runs.
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Command/BodyCommand.h"

class SelfOpenLvCmd : public NoteCommand<EventConst::SELF_OPEN_LV> {
protected:
    void run(const SelfOpenLvBody& body) override;
};
