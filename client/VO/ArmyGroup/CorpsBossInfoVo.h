#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A corps boss ("config/corpsbosscfg.txt").
class CorpsBossInfoVo {
public:
    int32_t id = 0;
    int32_t adore = 0;  // corps adoration needed to call the boss
    int32_t cash = 0;   // gold it costs
    int32_t type = 0;
    std::string name;
    std::string desc;  // converted
};

using CorpsBossInfoVoPtr = std::shared_ptr<CorpsBossInfoVo>;
