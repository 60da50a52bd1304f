#pragma once
// "TASK_ARAMGROUP_CORPS_INFO_R" (op 4361): the whole corps task list. Two
// booleans (not used), int n, then n slots: boolean true for an empty slot;
// a filled slot follows with int task id, short quality, int count. Every
// corps task leaves the store first; each filled slot becomes the corps
// table's task of that id and quality with its one target at the count,
// state 2 at the target's maximum, else 1. A pair the table lacks is
// skipped (its fields read). Then "UPDATA_NPC_TASK_STATE". A short body
// changes nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_TaskAramgroupCorpsInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
