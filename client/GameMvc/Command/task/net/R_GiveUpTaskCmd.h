#pragma once
// "TASK_DROP_R" (op 4355), a task given up: int id. The task leaves the
// store when it holds it, and the task board lets go of it when it shows it.
#include "GameMvc/Command/ReplyCommand.h"

class R_GiveUpTaskCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
