#pragma once
// "ARENA_BATTLEREPORT_WATCH_R" (op 440): a report replay (ReportReplay.h).
#include "GameMvc/Command/ReplyCommand.h"

class R_ArenaBattleReportWatchCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
