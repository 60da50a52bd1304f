#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A gene-transform node at one level, or (id 0) the final award of the tree.
class PotentialTreeVo {
public:
    int32_t id = 0;
    std::string name;
    int32_t value = 0;     // set by the packets
    int32_t maxValue = 0;  // the node is full when its value reaches it
    int32_t cost = 0;      // army votes of one injection
    bool moneyIsEnough = false;
    std::array<int32_t, 2> addValue{};   // least and greatest gain of one injection
    std::vector<std::string> valueList;  // final award: the gain of each potential
    std::string desc;
};

using PotentialTreeVoPtr = std::shared_ptr<PotentialTreeVo>;
