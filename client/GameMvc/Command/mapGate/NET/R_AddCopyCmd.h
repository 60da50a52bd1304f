#pragma once
// "ADD_COPY_R" (op 363): a copy has just opened. byte area, byte page, int
// gate id, byte tries, int output level; bool next; when next byte area,
// byte page, int gate id, int output level, int id of the gate that opens
// it. The opened copy becomes available (state 2) and the next closed copy
// joins its band; either may be missing from the pages.
#include "GameMvc/Command/ReplyCommand.h"

class R_AddCopyCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
