#pragma once

#include <vector>

#include "VO/wonderfulActivity/ActiveAwardVo.h"

// The tiers of the activity degree "config/activeawardcfg.txt".
class ActiveAwardXmlUtild {
public:
    // One tier per row, in file order. Its awards: one from each of the
    // columns award0 and award1 ("id,count,limit type"); a column with fewer
    // than three parts or an item without row gives nothing.
    static std::vector<ActiveAwardVoPtr> getAllAward();
};
