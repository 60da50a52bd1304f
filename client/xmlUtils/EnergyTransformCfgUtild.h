#pragma once

#include <cstdint>

#include "VO/TechnologyVO.h"

// The energy transform steps of the technology board
// "config/energytransform.txt": one row per technology and level, level -1
// being a technology's final award entry.
class EnergyTransformCfgUtild {
public:
    // A new step of that technology and level, or null (no notice).
    static TechnologyVOPtr createTechnologyVO(int32_t id, int32_t level);
};
