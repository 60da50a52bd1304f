#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One pending system reward: its type (1 to 11 as the HUD strip knows them)
// and the server's text shown when the player claims it.
struct AwardVO {
    int32_t type = 0;
    std::string desc;
};

using AwardVOPtr = std::shared_ptr<AwardVO>;
