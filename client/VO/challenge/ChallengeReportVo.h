#pragma once

#include <cstdint>
#include <string>

#include "VO/GeneralVOPtr.h"

// One arena fight report: the other player of the fight, the ranks before
// and after it, the kind of fight (1 to 4) and whether it was won (winType
// above 0). `desc`, the report's line with the other player's name as a
// link, is written once when the report is read; reports are replaced, not
// edited, so it never goes stale.
struct ChallengeReportVo {
    int32_t reportId = 0;
    GeneralVOPtr targetPlayer;
    int32_t oldRank = 0;
    int32_t rank = 0;
    int32_t type = 0;
    int32_t winType = 0;
    std::string desc;
};
