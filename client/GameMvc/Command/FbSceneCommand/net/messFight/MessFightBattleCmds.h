#pragma once
// The free-for-all battle's counters, ranking and notices (bodies
// little-endian; read whole first, a short body changes nothing).
//
// - BR_INFO_REFRESH_R (op 29449): int points, wins, losses, players: the
//   proxy's counters; the room's info panel redraws them and a built
//   sign-up board its points and stages.
// - CHART_BR_R (op 505): int n, then at most 10 rows of (int template, int
//   role id, UTF name, int points, int combat power), ranked from 1; the
//   rows past the tenth are not read. The list replaces the ranking.
// - BR_BATTLE_REPORT_R (op 29456): int n UTF notices, appended while the
//   sign-up board is on the stage (at most `messFight.maxNotices` kept, the
//   oldest go); otherwise the body is not read.
#include "GameMvc/Command/ReplyCommand.h"

class R_BrInfoRefreshCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ChartBrCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_BrBattleReportCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
