#pragma once

#include <cstdint>

#include "VO/wonderfulActivity/ActivePerdayVo.h"
#include "tool/TxtDataToArray.h"

// The daily activity schedule "config/activeperdaycfg.txt".
class ActivePerdayXmlUtild {
public:
    // The entry of the first row with that id, or null.
    static ActivePerdayVoPtr createActiveById(int32_t id);
    // The entry of one row; awards from the column `award` (entries
    // "id,count" separated by ":"; empty for none).
    static ActivePerdayVoPtr read(const TxtRow& row);
};
