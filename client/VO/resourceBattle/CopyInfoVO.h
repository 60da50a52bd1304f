#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
};

using CopyInfoVOPtr = std::shared_ptr<CopyInfoVO>;
