#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A buff change of a fight action: the clip's offset from the fighter comes
// from "config/buffcfg.txt"; the fight script readers add the fighter, the
// change and its display phase.
class BuffVO {
public:
    uint32_t id = 0;
    int32_t xPos = 0, yPos = 0;
    std::string index;         // key of the fighter
    int32_t displayType = 0;   // 1 put on, 2 taken off
    uint32_t displayTime = 0;  // display phase of the action (1, 2 or 3)
};

using BuffVOPtr = std::shared_ptr<BuffVO>;
