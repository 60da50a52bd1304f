#pragma once

#include <cstdint>

#include "VO/wonderfulActivity/ActiveTaskVo.h"

// The activity-degree tasks of the activity center "config/activetaskcfg.txt".
class ActiveTaskXmlUtild {
public:
    // A new task of that id, or null (no notice).
    static ActiveTaskVoPtr getTaskById(int32_t id);
};
