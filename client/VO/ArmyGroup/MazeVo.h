#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A floor of the underground maze ("config/undergroundmazecfg.txt").
class MazeVo {
public:
    int32_t ceil = 0;  // floor number
    std::string desc;  // converted tooltip
};

using MazeVoPtr = std::shared_ptr<MazeVo>;
