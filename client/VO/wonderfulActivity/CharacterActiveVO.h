#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// A card of the weekly event carousel.
class CharacterActiveVO {
public:
    int32_t day = 0;
    std::string name;
    int32_t type = 0;
    int32_t pic = 0;
    std::string desc;  // converted
    std::string tip;   // converted
    std::vector<ItemVoPtr> awards;
};

using CharacterActiveVOPtr = std::shared_ptr<CharacterActiveVO>;
