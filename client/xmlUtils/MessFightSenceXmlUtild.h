#pragma once

#include <vector>

#include "VO/BattleField/MessFightSenceVo.h"

// The stages of the free-for-all battle "config/messfightsencecfg.txt".
class MessFightSenceXmlUtild {
public:
    // One stage per row, in file order.
    static std::vector<MessFightSenceVoPtr> getAllMessFightSence();
};
