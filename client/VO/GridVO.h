#pragma once

#include <cstdint>
#include <memory>

// One cell of the bag or depot opening tables.
class GridVO {
public:
    int32_t id = 0;          // cell number from 1
    uint32_t time = 0;       // seconds of its timed opening
    uint32_t exp = 0;        // experience of opening it
    uint32_t armyVotes = 0;  // army votes of opening it
    uint32_t gold = 0;       // gold price of opening it at once
};

using GridVOPtr = std::shared_ptr<GridVO>;
