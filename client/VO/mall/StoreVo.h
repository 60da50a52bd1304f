#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// An NPC store with its tabs.
class StoreVo {
public:
    int32_t Id = 0;
    std::string name;
    std::vector<std::string> titleNames;  // tab captions
    std::vector<std::string> titles;      // tab types
};

// One offer of a store.
class StoreItemVO {
public:
    int32_t itemId = 0;
    int32_t num = 0;
    int32_t sType = 0;
    int32_t sellType = 0;
    std::vector<std::string> storeIds;
    ItemVoPtr item;  // none when the item is in no table
    bool hasBuy = false;
};

using StoreVoPtr = std::shared_ptr<StoreVo>;
using StoreItemVOPtr = std::shared_ptr<StoreItemVO>;
