#pragma once
// The initial parameters the server sends once after login ("ARGS_INIT_R").
// chatInterval belongs here; the other fields are held here for the
// features that use them (equipment, corps, anti-bot) until those keep
// their own copies. The VIP fields go to VipProxy.
//
// Everyone reads the one record; only R_ArgsInitCmd replaces it, with a
// record it has read in full.
#include <cstdint>
#include <utility>
#include <vector>

#include "rt/core/PassKey.h"

class R_ArgsInitCmd;

struct ArgsInitVo {
    // The parameters of this session (all zero and empty before the reply).
    static const ArgsInitVo& instance();
    // Replaces them.
    static void commit(ArgsInitVo next, rt::PassKey<R_ArgsInitCmd>);
    // Back to the values before the reply (tests).
    static void reset();

    int32_t chatInterval = 0;  // ms between two chat messages of the player
    int32_t awardCost_technology = 0;

    std::vector<int32_t> openHoleItemsMoney;                    // by holes already open
    int32_t fortuneScale = 0;
    int32_t contributeScale = 0;
    std::vector<std::pair<int32_t, int32_t>> activiteOpenInfo;  // (activity id, corps level)
    int32_t preventPlugDelay = 0;                               // anti-bot period, ms
    std::vector<int32_t> fbPreventPlugTypes;                    // room types with the anti-bot beat
};
