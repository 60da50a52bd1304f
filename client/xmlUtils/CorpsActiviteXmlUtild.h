#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "VO/Corps/ArmyGroupActivitieVo.h"

// The corps activities "config/corpsactivitecfg.txt".
class CorpsActiviteXmlUtild {
public:
    // One activity per row, in file order; openLevel is the corps level of
    // the first [activity id, corps level] pair of `configs` (the arguments
    // packet's list) with the activity's id, 0 when none.
    static std::vector<ArmyGroupActivitieVoPtr> getVOs(std::span<const std::array<int32_t, 2>> configs);
};
