#pragma once
// "ELITE_CHANGE_R" (op 356): bool the multi-copy window is open, int seconds
// until the current phase ends. Sets CopyProxy's window and ticks once at
// once, so the copy board's time labels follow without waiting a second.
#include "GameMvc/Command/ReplyCommand.h"

class R_EliteChangeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
