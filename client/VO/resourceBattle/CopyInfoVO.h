#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/resourceBattle/CopyAwardVO.h"

// A resource battle site ("config/resourcebattlecfg.txt"); the resource
// battle packets add occupation, state, rewards and sign-up.
class CopyInfoVO {
public:
    int32_t id = 0;
    int32_t passLevel = 0;
    int32_t needArmyGroupLevel = 0;  // corps level needed
    int32_t playType = 0;
    std::string name;
    std::string passLevelName;
    std::string openTime;
    std::string thumbnail;
    std::string tip;
    std::string icon;
    bool hostIsOwn = false;              // the holding corps is the own corps
    int32_t armyGroupLevel = 0;          // the own corps' level
    std::vector<CopyAwardVOPtr> awards;  // empty when the site has no reward
};

using CopyInfoVOPtr = std::shared_ptr<CopyInfoVO>;
