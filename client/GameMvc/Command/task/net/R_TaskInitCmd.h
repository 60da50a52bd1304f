#pragma once
// "TASK_INIT_R" (op 4358), the whole task list after entering the game: an
// int (not used); short n accepted entries (int id, byte state, target
// counts, extra block); short m offered entries (int id, extra block). An
// accepted task the store lacks is filed before its state is set (so in the
// accepted list); a known one takes the state and keeps its list. An offered
// task the store lacks is filed in state 0; a known one keeps its state.
// Ids the task table lacks are read and skipped. Then "TASK_TOP_GUIDE_CHANGE".
#include "GameMvc/Command/ReplyCommand.h"

class R_TaskInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
