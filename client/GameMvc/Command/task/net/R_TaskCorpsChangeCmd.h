#pragma once
// "TASK_CORPS_CHANGE_R" (op 4362): short kind, then by kind
//   1 short n, n times int task id, short quality: new corps tasks (state 1;
//     one of an id already held replaces that one);
//   2 int task id: handed in; the first task of that id leaves the store,
//     the built task board forgets its selection, "completetask" plays;
//   3 short n, n times int task id, int count: progress of the first target
//     (complete at its maximum, a lower count keeps the state);
//   4 int task id: the quality went up by one; name, quality, order,
//     rewards, shell and awards are read again from the corps table;
//   5 nothing: every corps task is gone (a corps selection on the built
//     board is forgotten).
// Any kind, also an unknown one, then sends "UPDATA_NPC_TASK_STATE". Tasks
// the store lacks and pairs the table lacks are skipped, their fields read;
// a short body changes nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_TaskCorpsChangeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
