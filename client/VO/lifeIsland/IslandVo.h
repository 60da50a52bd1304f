#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A life island ("config/lifeisland.txt"); the island packets add its
// holder, place and state.
class IslandVo {
public:
    int32_t id = 0;
    int32_t exploit = 0;  // exploit the island yields
    std::string name;
    std::string desc;                // converted
    std::string tip;                 // converted
    std::vector<std::string> talks;  // converted lines
};

using IslandVoPtr = std::shared_ptr<IslandVo>;
