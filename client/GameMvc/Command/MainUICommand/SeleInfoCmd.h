#pragma once
// "SELF_INFO": the HUD shows the player's own record again (setSelfInfo).
// Nothing sends it today.
#include "GameLogic/GameConst/EventConst/Subsystem6.h"
#include "GameMvc/Command/BodyCommand.h"

class SeleInfoCmd : public NoteCommand<EventConst::SELF_INFO> {
protected:
    void run() override;
};
