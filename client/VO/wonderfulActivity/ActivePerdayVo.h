#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// An entry of the daily activity schedule; the daily list reply fills its
// counts and state, the schedule tab its position among the rows shown.
class ActivePerdayVo {
public:
    static constexpr int32_t WORLD_BOSS = 1, KILL_ACTION = 2;

    int32_t id = 0;
    int32_t type = 0;   // what the join link leads to (1 to 11)
    int32_t state = 0;  // 1: can be joined now
    int32_t currentCount = 0;
    int32_t maxCount = 0;
    int32_t uiIndex = 0;  // position in the shown list; even and odd rows differ
    std::string time;     // converted
    std::string name;     // converted
    int32_t pic = 0;
    int32_t star = 0;
    std::string condition;  // converted
    std::string desc;       // converted
    std::string parm;       // world boss: "from,to", minutes of the day it may be entered
    int32_t openIndex = 0;  // tested with ByteValueTool::hasOpen
    std::vector<ItemVoPtr> awards;

    // The world boss and the kill action follow the state alone; every
    // other activity is closed once its count is used up.
    bool joinable() const {
        if (type == WORLD_BOSS || type == KILL_ACTION) return state != 0;
        return currentCount < maxCount && state == 1;
    }
};

using ActivePerdayVoPtr = std::shared_ptr<ActivePerdayVo>;
