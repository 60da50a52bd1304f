#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/resourceBattle/CopyAwardVO.h"
#include "VO/resourceBattle/SignupVO.h"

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
    std::string icon;                     // the frame number of the site's object mark
    int32_t state = 0;                    // 0 open (can be chosen), any other value closed
    bool occupied = false;                // a corps holds the site
    std::string occupiedName;             // the holder's name, or the "nobody" text
    bool hostIsOwn = false;               // the holding corps is the own corps
    bool isMyArmyGroup = false;           // the own corps is among the signed corps
    int32_t armyGroupLevel = 0;           // the own corps' level
    std::vector<CopyAwardVOPtr> awards;   // empty when the site has no reward
    std::vector<SignupVOPtr> signupList;  // the signed corps in attack order
};

using CopyInfoVOPtr = std::shared_ptr<CopyInfoVO>;
