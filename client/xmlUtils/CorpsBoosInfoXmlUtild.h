#pragma once

#include <cstdint>

#include "VO/ArmyGroup/CorpsBossInfoVo.h"

// The corps boss table "config/corpsbosscfg.txt" (rows 1, 2 and 3, which the
// corps boss reply asks for).
class CorpsBoosInfoXmlUtild {
public:
    // A new boss record of that id, or null (no notice) when the table lacks it.
    static CorpsBossInfoVoPtr createVoById(int32_t id);
};
