#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A battlefield of the battlefield chain ("config/battlecfg.txt"); the
// battle proxy sets status and isCurrent.
class BattlefieldItemInfoVo {
public:
    int32_t id = 0;
    std::string name;  // converted
    int32_t pLevel = 0;
    std::string pName;  // converted
    std::string img;    // picture names of the cell
    std::string tImg;
    std::string tipDesc;     // converted
    int32_t previousId = 0;  // chain links; 0 ends the chain
    int32_t nextId = 0;
    int32_t desc = 0;  // the description clip shows frame desc + 1
    int32_t status = 2;
    bool isCurrent = false;
};

using BattlefieldItemInfoVoPtr = std::shared_ptr<BattlefieldItemInfoVo>;
