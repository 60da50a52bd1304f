#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// A tier of the activity degree: it spans the activity points from
// preActive to nActive, its goal.
class ActiveAwardVo {
public:
    static constexpr int32_t UNREACHED = -1;
    static constexpr int32_t CLAIMABLE = 0;
    static constexpr int32_t CLAIMED = 1;

    int32_t id = 0;
    int32_t preActive = 0;
    int32_t nActive = 0;
    std::vector<ItemVoPtr> awards;
    int32_t state = CLAIMABLE;  // from the server's activity state
    std::string desc;
    int32_t level = 0;
};

using ActiveAwardVoPtr = std::shared_ptr<ActiveAwardVo>;
