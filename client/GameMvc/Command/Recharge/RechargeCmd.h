#pragma once
// "RECHARGE_EVENT": opens the recharge board.
#include "GameLogic/GameConst/EventConst/Subsystem19.h"
#include "GameMvc/Command/BodyCommand.h"

class RechargeCmd : public NoteCommand<EventConst::RECHARGE_EVENT> {
protected:
    void run() override;
};
