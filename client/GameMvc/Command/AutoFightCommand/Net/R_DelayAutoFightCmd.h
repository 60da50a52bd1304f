#pragma once
// "DELAY_AUTOFIGHT_R" (op 552, no body): every one is answered with
// exactly one empty op 552 (AutoFightProxy.setIsDelay); nothing else
// changes.
#include "GameMvc/Command/ReplyCommand.h"

class R_DelayAutoFightCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
