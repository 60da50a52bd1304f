#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// An entry of the daily activity schedule; the daily list reply fills its
// counts and state.
class ActivePerdayVo {
public:
    int32_t id = 0;
    int32_t type = 0;
    std::string time;  // converted
    std::string name;  // converted
    int32_t pic = 0;
    int32_t star = 0;
    std::string condition;  // converted
    std::string desc;       // converted
    std::string parm;       // a type-specific value (world boss: the minute of the day)
    int32_t openIndex = 0;  // tested with ByteValueTool::hasOpen
    std::vector<ItemVoPtr> awards;
};

using ActivePerdayVoPtr = std::shared_ptr<ActivePerdayVo>;
