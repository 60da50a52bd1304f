#pragma once

#include <cstdint>

#include "VO/BuffVO.h"

// Where buff clips sit on a fighter: "config/buffcfg.txt".
class BuffXmlUtild {
public:
    // A new buff placement of that id, or null with the miss notice "…的buff".
    static BuffVOPtr createBuffById(uint32_t id);
};
