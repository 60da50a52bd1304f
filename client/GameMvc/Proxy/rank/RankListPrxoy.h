#pragma once
// The seven ranking lists ("RankListPrxoy"): per list index (0 combat
// power, 1 level, 2 mount, 3 gate, 4 corps, 5 battle points, 6 zippo) the
// own rank the server sent and the rows in server order. Both maps are
// absent until the first reply (op 504) and each reply replaces them whole;
// nothing else clears them during the run.
//
// The own rank is the server's signed 16-bit value: above 0 the own place
// (counted from 1); 0, -1 and -2 are codes the ranking board turns into
// labels. At most rowLimit rows of one list are kept: the rest are read
// and left out, with one line per reply.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "VO/rank/RankVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class RankListPrxoy : public rt::Proxy {
public:
    static constexpr const char* NAME = "RankListPrxoy";
    static inline rt::Limit rowLimit{"ranking.maxRows", 500};

    explicit RankListPrxoy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::optional<std::map<int, int16_t>> selfRankDic;
    std::optional<std::map<int, std::vector<RankVoPtr>>> rankDic;

    bool hasData() const { return selfRankDic.has_value() && rankDic.has_value(); }
    // The own rank of the list (0 when absent) and its rows (empty when
    // absent).
    int16_t selfRank(int list) const;
    const std::vector<RankVoPtr>& rows(int list) const;

    rt::LimitNotice rowNotice;
};
