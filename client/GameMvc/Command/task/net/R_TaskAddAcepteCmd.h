#pragma once
// "TASK_ADD_R" (op 4353), a task accepted: int id, byte state, target
// counts, extra block. A task the store lacks is filed; an offered one
// moves to the end of the accepted list of its type. Then the state, the
// counts and newUpdataMark; an extra block of kind 3 is applied, one of
// kind 2 only read. Tasks but corps (5) and assassination (7) ones, when
// they changed (just built, moved from the offered list, or of another
// display state), play the effect "accepttask" (one at a time) and send
// "UPDATA_NPC_TASK_STATE" and, for a main task, "TASK_AUTO_CHECK" 2. An assassination task makes its board,
// once built, draw its cards again.
#include "GameMvc/Command/ReplyCommand.h"

class R_TaskAddAcepteCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
