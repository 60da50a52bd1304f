/*
 * Looks up one list's own rank and rows with find, so asking for a missing list adds no entry.
 */
#include "GameMvc/Proxy/rank/RankListPrxoy.h"

#include "GameMvc/ClassFactories.h"

int16_t RankListPrxoy::selfRank(int list) const {
    if (!selfRankDic) return 0;
    auto it = selfRankDic->find(list);
    return it == selfRankDic->end() ? int16_t(0) : it->second;
}

const std::vector<RankVoPtr>& RankListPrxoy::rows(int list) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<RankVoPtr> none;
    if (!rankDic) return none;
    auto it = rankDic->find(list);
    return it == rankDic->end() ? none : it->second;
}

GAME_PROXY(RankListPrxoy)
