#pragma once

#include <cstdint>

#include "VO/forceValue/ForceValueVO.h"

// The combat power categories "config/forcevaluecfg.txt".
class ForceValueXmlUtild {
public:
    // A new record of the first row of that type, or null with the miss notice.
    static ForceValueVOPtr createForceValueVoByType(int32_t type);
};
