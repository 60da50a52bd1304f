#pragma once
// "OTHER_INFO": the HUD's panel of another player shows the record, or
// hides without one (the city clears it when the ground or the door is
// tapped, the scenes when they clear).
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/GeneralVOPtr.h"

class OtherInfoCmd : public NoteCommand<EventConst::OTHER_INFO> {
protected:
    void run(const GeneralVOPtr& general) override;
    void runWithoutBody(const rt::Notification& note) override;
};
