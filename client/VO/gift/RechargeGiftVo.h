#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// A tier of the cumulative recharge gifts.
class RechargeGiftVo {
public:
    int32_t id = 0;
    std::string name;  // converted
    std::string img;
    int32_t rechargecash = 0;      // gold recharged in total that the tier needs
    std::vector<ItemVoPtr> items;  // reward items, then the currency items
    int32_t state = 0;             // set by the gift proxy
};

using RechargeGiftVoPtr = std::shared_ptr<RechargeGiftVo>;
