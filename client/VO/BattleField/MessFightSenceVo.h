#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A stage of the free-for-all battle.
class MessFightSenceVo {
public:
    int32_t id = 0;
    std::string name;  // converted
    int32_t pic = 0;
    int32_t unlockPoint = 0;
    int32_t openPoint = 0;  // the stage's progress runs from openPoint to nextPoint
    int32_t nextPoint = 0;
    int32_t funType = 0;
    std::string funDesc;  // converted
    std::string funTip;   // converted
    std::string openDay;
    std::string openDayTip;  // converted
};

using MessFightSenceVoPtr = std::shared_ptr<MessFightSenceVo>;
