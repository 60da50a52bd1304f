#pragma once
// "TASK_COMPLETE_R" (op 4354), a task handed in: int id. The task leaves
// the store (when it holds it; an assassination task's board, once built,
// draws its cards again), TaskProxy::justCompleteTask is set, the
// effect "completetask" plays and "UPDATA_NPC_TASK_STATE" follows, whether
// the store held the task or not.
#include "GameMvc/Command/ReplyCommand.h"

class R_CompleteTaskCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
