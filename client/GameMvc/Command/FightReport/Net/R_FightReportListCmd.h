#pragma once
// "FIGHT_REPORTLIST_R" (op 408): int gate id, short n, then n rows (text
// name, int level, byte vocation). The whole body is read first; the gate
// and the rows (the first fight.maxReportRows of them) go to
// FightReportProxy, and a built report board shows them.
#include "GameMvc/Command/ReplyCommand.h"

class R_FightReportListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
