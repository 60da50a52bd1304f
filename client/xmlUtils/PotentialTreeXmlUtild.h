#pragma once

#include <cstdint>

#include "VO/potential/PotentialTreeVo.h"

// The gene-transform nodes "config/gentransform.txt", by id and level.
class PotentialTreeXmlUtild {
public:
    // The first row of that id and level, or null. Id 0 at level -1 is the
    // final award of the tree.
    static PotentialTreeVoPtr getPotentialVO(int32_t id, int32_t level);
};
