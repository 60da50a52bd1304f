#pragma once
// "SELF_INFO": the HUD shows the player's own record again (setSelfInfo).
// Nothing sends it today.
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Command/BodyCommand.h"

class SeleInfoCmd : public NoteCommand<EventConst::SELF_INFO> {
protected:
    void run() override;
};
