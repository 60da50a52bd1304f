#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/gift/GiftVO.h"

// One server activity of the welfare window with its reward tiers.
class ActivitieVO {
public:
    int32_t id = 0;
    std::string name;
    std::string timeStr;  // the period as shown
    std::string desc;
    int32_t count = 0;  // claim limit: how many of its tiers may be claimed
    std::vector<GiftVOPtr> giftArr;
    bool canGet = false;      // some tier is claimable
    bool isRecharge = false;  // the detail shows today's recharged amount
};

using ActivitieVOPtr = std::shared_ptr<ActivitieVO>;
