#pragma once
// "TREASURE_ADD_R" (op 535): int treasure id, a row of
// "config/treasurecfg.txt" (an unknown id does nothing). A record without a
// fixed spot (-1, -1) stands on one of the two treasure points, chosen with
// equal chance. The pending list becomes this record alone; the active
// field places it at once, otherwise it waits for the next field.
#include "GameMvc/Command/ReplyCommand.h"

class R_AddTreasureCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
