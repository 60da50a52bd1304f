#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// The gift of one day of consecutive logins.
class GiftVO {
public:
    int32_t id = 0;
    int32_t day = 0;
    std::string name;
    std::string desc;
    bool isExtra = false;
    std::vector<ItemVoPtr> item;  // reward items, then the currency items
};

using GiftVOPtr = std::shared_ptr<GiftVO>;
