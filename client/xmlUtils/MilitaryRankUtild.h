#pragma once

#include <cstdint>
#include <vector>

#include "VO/MilitaryRankVO.h"

// The military rank table "config/militaryrank.txt".
class MilitaryRankUtild {
public:
    // One rank per row, in file order (the military rank proxy sorts them).
    static std::vector<MilitaryRankVOPtr> getMilitaryRanks();
    // The rank of the first row with that id, or null (no notice).
    static MilitaryRankVOPtr getMilitaryRankByID(uint32_t id);
};
