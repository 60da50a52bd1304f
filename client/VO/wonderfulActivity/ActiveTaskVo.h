#pragma once

#include <cstdint>
#include <memory>
#include <string>

// An activity-degree task of the activity center ("config/activetaskcfg.txt");
// the activity packets add the counts and the state.
class ActiveTaskVo {
public:
    int32_t id = 0;
    int32_t type = 0;         // jump target of the task's button
    int32_t bType = 0;        // group of the activity-degree list
    int32_t awardActive = 0;  // activity degree per completion
    int32_t openIndex = 0;
    std::string name;
    std::string tip;
};

using ActiveTaskVoPtr = std::shared_ptr<ActiveTaskVo>;
