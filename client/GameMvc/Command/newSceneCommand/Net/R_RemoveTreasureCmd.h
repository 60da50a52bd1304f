#pragma once
// "TREASURE_OPEN_R" (op 536): int treasure id; the active field plays the
// opening of that box. Without an active field it does nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_RemoveTreasureCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
