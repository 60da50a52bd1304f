#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVO.h"

// A military rank ("config/militaryrank.txt"). The military rank proxy
// sorts the ranks and adds their state.
class MilitaryRankVO {
public:
    uint32_t id = 0;
    std::string name;
    uint32_t img = 0;      // picture number
    uint32_t talent = 0;   // talent points the rank grants; 0 none
    uint32_t exploit = 0;  // exploit needed
    std::vector<GeneralVOPtr> generals;
};

using MilitaryRankVOPtr = std::shared_ptr<MilitaryRankVO>;
