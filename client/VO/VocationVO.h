#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A general's class (vocation 1 to 5).
class VocationVO {
public:
    uint32_t id = 0;
    std::vector<std::string> skinID;     // role skins offered at role creation
    std::vector<std::string> generalID;  // template ids matching skinID by position
    std::string name;
    std::string desc;   // converted
    std::string desc1;  // converted
    std::string desc2;  // converted: introduction on the general detail board
    std::string desc3;  // converted
};

using VocationVOPtr = std::shared_ptr<VocationVO>;
