#pragma once
// "RAISE_ASSASSINATION_TASK_QUALITY_R" (op 1043): int task id, then for a
// task the store has int quality, int rJunpiao, int rExploit, int rExp, int
// dcGold (the new finish-now price), set in that order (the quality also
// rebuilds the coloured name); then "UPDATA_NPC_TASK_STATE" and the
// assassination board's card of the task redraws its border. For a task
// the store lacks nothing more is read and nothing changes.
#include "GameMvc/Command/ReplyCommand.h"

class R_RaiseAssassinationTaskQualityCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
