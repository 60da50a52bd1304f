#pragma once
// "TASK_ACCEPTABLE_LIST_R" (op 4357), the offered tasks: short n entries
// (int id, extra block). Every task in state 0 leaves the store, then each
// listed task is found (an accepted one keeps its state and list) or filed
// in state 0, and takes its extra block; "UPDATA_NPC_TASK_STATE" follows.
// After a hand-in (TaskProxy::justCompleteTask), in the city, with a main
// task listed and no tutorial dialogue step playing, "TASK_AUTO_CHECK" 2
// picks the next step; the hand-in mark is cleared in any case.
#include "GameMvc/Command/ReplyCommand.h"

class R_AcceptAbleListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
