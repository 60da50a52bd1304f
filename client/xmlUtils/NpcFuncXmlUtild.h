#pragma once

#include <cstdint>

#include "VO/FuncVO.h"

// The NPC function table "config/npcfunccfg.txt": the entries of NPC menus.
class NpcFuncXmlUtild {
public:
    // A new entry, or null: at once for an id of 0 or below, after the miss
    // notice "…的功能" for an id without a row.
    static FuncVOPtr createFuncById(int32_t id);
};
