#pragma once

#include <cstdint>
#include <memory>

// A buff of a fight action: the clip's offset from the fighter comes from
// "config/buffcfg.txt"; the fight script readers add the fighter and timing.
class BuffVO {
public:
    uint32_t id = 0;
    int32_t xPos = 0, yPos = 0;
};

using BuffVOPtr = std::shared_ptr<BuffVO>;
