#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An extra effect of a grenade powder level.
class GrenadeEffectVO {
public:
    std::string desc;    // converted
    std::string img;     // icon number
    std::string desc2;   // converted; added to the tooltip while not open
    std::string isOpen;  // "1" open, "2" not open with desc2, anything else not open
};

// A grenade powder level.
class GrenadeVO {
public:
    uint32_t lv = 0;
    std::string img;
    uint32_t probability = 0;  // hundredths of a percent
    uint32_t currentExp = 0;   // the player's own row only
    uint32_t maxExp = 0;       // 0: this level cannot be raised
    uint32_t hurt = 0;
    std::vector<GrenadeEffectVO> addEffectArr;
    uint32_t effectID = 0;
    uint32_t totalPoint = 0;  // the player's own row only
};

// A grenade shell level. The shell's damage is probability x the powder's
// hurt / 10000, truncated.
class GrenadeShellVO {
public:
    uint32_t lv = 0;
    std::string img;
    uint32_t probability = 0;  // ten-thousandths of the powder damage
    uint32_t currentExp = 0;
    uint32_t maxExp = 0;
};

using GrenadeVOPtr = std::shared_ptr<GrenadeVO>;
using GrenadeShellVOPtr = std::shared_ptr<GrenadeShellVO>;
