#pragma once
// "RECHARGE_EVENT": opens the recharge board.
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"

class RechargeCmd : public NoteCommand<EventConst::RECHARGE_EVENT> {
protected:
    void run() override;
};
