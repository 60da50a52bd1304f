#pragma once
// "CHART_INFO_R" (op 504): the seven ranking lists, in list order 0 to 6.
// Each section: short own rank, short n, then n rows in the layout of its
// list (RankVo0 to RankVo6). A row's rank is its place (from 1); the row
// whose place equals the own rank is the own row (codes of 0 and below
// mark none). The reply replaces both maps of RankListPrxoy and redraws the
// ranking board's tab when the board is built. A body cut short changes
// nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_ChartInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
