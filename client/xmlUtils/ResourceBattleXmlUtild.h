#pragma once

#include <vector>

#include "VO/resourceBattle/CopyInfoVO.h"

// The resource battle sites "config/resourcebattlecfg.txt".
class ResourceBattleXmlUtild {
public:
    // One site per row, in file order (the list the resource battle board shows).
    static std::vector<CopyInfoVOPtr> getCopyInfos();
};
