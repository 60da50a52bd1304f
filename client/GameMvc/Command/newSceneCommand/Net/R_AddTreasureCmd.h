#pragma once
// "TREASURE_ADD_R" (op 535): int treasure id, a row of
// "config/treasurecfg.txt" (an unknown id does nothing). A record without a
// fixed spot (-1, -1) stands on one of the two treasure points, chosen with
// equal chance. The pending list becomes this record alone; the active
// field places it at once, else a room that shows and is not being built;
// otherwise it waits for the next field or room.
#include "GameMvc/Command/ReplyCommand.h"

class R_AddTreasureCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
