#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VO/ItemVo.h"

// A tier of the activity degree: it spans the activity points from
// preActive to nActive, its goal.
class ActiveAwardVo {
public:
    int32_t id = 0;
    int32_t preActive = 0;
    int32_t nActive = 0;
    std::vector<ItemVoPtr> awards;
};

using ActiveAwardVoPtr = std::shared_ptr<ActiveAwardVo>;
