#pragma once
// "TASK_UPDATE_R" (op 4356), progress of one task: int id, byte state,
// target counts. A task the store lacks is filed (accepted list); the state,
// the counts and newUpdataMark are set; "UPDATA_NPC_TASK_STATE" follows.
#include "GameMvc/Command/ReplyCommand.h"

class R_TaskUpdataCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
