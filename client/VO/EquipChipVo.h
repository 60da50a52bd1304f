#pragma once

#include <cstdint>
#include <memory>

#include "VO/ItemVo.h"

// One chip hole of an equipment piece.
class EquipChipVo {
public:
    int32_t index = 0;
    bool isOpen = false;
    ItemVoPtr item;  // the inlaid chip, or none
};

using EquipChipVoPtr = std::shared_ptr<EquipChipVo>;
