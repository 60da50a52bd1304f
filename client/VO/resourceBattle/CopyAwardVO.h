#pragma once

#include <cstdint>
#include <memory>

// One reward of a resource battle site: its id (sent back in the claim), the
// item and count, the claim's price (0 free) and whether it is claimed.
class CopyAwardVO {
public:
    int32_t id = 0;
    int32_t itemID = 0;
    int32_t itemNum = 0;
    int32_t cost = 0;
    bool hasGain = false;
};

using CopyAwardVOPtr = std::shared_ptr<CopyAwardVO>;
