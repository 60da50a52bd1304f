#pragma once
// "STEP_DAY_RESET_ASS_TASK_R" (op 1063): int n, then n task ids: the daily
// reset of the assassination tasks. Each listed task the store has leaves
// it; then "UPDATA_NPC_TASK_STATE". An open assassination board keeps its
// cards until it is shown again. A short list changes nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_StepDayResetAssTaskCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
