#pragma once
// "FIGHT_REPORT_R" (op 409): a report replay (ReportReplay.h).
#include "GameMvc/Command/ReplyCommand.h"

class R_FightReportCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
