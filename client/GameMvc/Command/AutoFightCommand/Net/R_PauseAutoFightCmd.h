#pragma once
// "PAUST_AUTOFIGHT_R" (op 394, no body): the server paused the run; the
// walk stops.
#include "GameMvc/Command/ReplyCommand.h"

class R_PauseAutoFightCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
