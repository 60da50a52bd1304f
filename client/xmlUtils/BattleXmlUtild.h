#pragma once

#include <vector>

#include "VO/BattleField/BattlefieldItemInfoVo.h"

// The battlefield chain "config/battlecfg.txt".
class BattleXmlUtild {
public:
    // One battlefield per row, in file order.
    static std::vector<BattlefieldItemInfoVoPtr> getBattleInfos();
};
