#pragma once
// "GENERALLIST_ADD_R" (op 287): int roster index, int general id. The
// general comes from the military ranks' recruit lists, is marked
// recruited before, takes that roster index and is put into the roster at
// it (at the end when the index lies beyond); the team board's roster is
// redrawn when the board has its skin. An id no rank lists, or one already
// in the roster, changes nothing (one line).
#include "GameMvc/Command/ReplyCommand.h"

class R_GeneralListAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
