#pragma once
// What one gained level adds to a general's values, as the level-up packet
// carries it (in this order on the wire). The level-up animation floats
// one text per positive value.
#include <cstdint>

struct LevelUpGainVO {
    int32_t hp = 0;
    int32_t macttack = 0;
    int32_t md = 0;
    int32_t sacttack = 0;
    int32_t sd = 0;
    int32_t zhiliao = 0;

    bool operator==(const LevelUpGainVO&) const = default;
};
