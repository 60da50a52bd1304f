#pragma once
// "TREASURE_OPEN_R" (op 536): int treasure id; the active field plays the
// opening of that box, else a room that shows and is not being built opens
// its treasure of that id. Without either it does nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_RemoveTreasureCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
