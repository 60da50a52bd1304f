#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"

// A military rank ("config/militaryrank.txt"). The military rank proxy
// sorts the ranks and works out their state from the player's rank and
// exploit.
class MilitaryRankVO {
public:
    static constexpr uint32_t LOCK = 0;     // not reached
    static constexpr uint32_t OPEN = 1;     // reached
    static constexpr uint32_t CURRENT = 2;  // the next rank, in progress
    // The number of ranks of the ladder (0 before it is built).
    static inline uint32_t MAX = 0;

    uint32_t id = 0;
    std::string name;
    uint32_t img = 0;      // picture number
    uint32_t talent = 0;   // talent points the rank grants; 0 none
    uint32_t exploit = 0;  // exploit needed
    std::vector<GeneralVOPtr> generals;
    uint32_t state = LOCK;
    double scale = 0;          // progress towards a CURRENT rank, 0 to 1
    uint32_t selfExploit = 0;  // the player's exploit when the states were worked out
    bool hasGeneral = false;   // the server says the rank offers generals
};

using MilitaryRankVOPtr = std::shared_ptr<MilitaryRankVO>;
