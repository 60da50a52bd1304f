/*
 * Parses all the ranking lists into local maps and moves them into RankListPrxoy at the end, so
 * own ranks and rows change together and the board redraws from one reply.
 */
#include "GameMvc/Command/rank/net/R_ChartInfoCmd.h"

#include <map>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/rank/RankListBoardMediator.h"
#include "GameMvc/Proxy/rank/RankListPrxoy.h"
#include "rt/core/Trace.h"

void R_ChartInfoCmd::read(RecvPacket& packet) {
    const size_t maxRows = RankListPrxoy::rowLimit.unsignedValue();
    bool cut = false;
    std::map<int, int16_t> selfRanks;
    std::map<int, std::vector<RankVoPtr>> lists;
    for (int list = 0; list < rankvo::LISTS; ++list) {
        const int16_t self = packet.readShort();
        const int16_t n = packet.readShort();
        std::vector<RankVoPtr> rows;
        for (int16_t i = 0; i < n; ++i) {
            // The row is parsed even beyond the limit, because the next list starts right after
            // the last row; skipping the read would shift everything that follows.
            RankVoPtr row = rankvo::readRow(list, packet);
            if (rows.size() >= maxRows) {
                cut = true;
                continue;
            }
            // With i = 2 the row gets rank 3 and is the own row when self is 3; a self of 0
            // matches none, since ranks start at 1.
            row->rank = int32_t(i) + 1;
            row->isSelf = row->rank == self;
            rows.push_back(std::move(row));
        }
        selfRanks[list] = self;
        lists[list] = std::move(rows);
    }
    auto store = rt::find<RankListPrxoy>();
    if (!store) {
        rt::trace("R_ChartInfoCmd: no RankListPrxoy registered; the ranking lists are dropped");
        return;
    }
    if (cut)
        store->rowNotice.passed(RankListPrxoy::rowLimit,
                                "R_ChartInfoCmd: a ranking list is too long; its last rows are left out");
    else store->rowNotice.reset();
    store->selfRankDic = std::move(selfRanks);
    store->rankDic = std::move(lists);
    if (auto board = rt::find<RankListBoardMediator>(); board && board->hasComponent()) board->selectedChangeHandler();
}

GAME_COMMAND(R_ChartInfoCmd)
