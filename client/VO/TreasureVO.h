#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A treasure chest in a scene ("config/treasurecfg.txt").
class TreasureVO {
public:
    int32_t id = 0;
    int32_t skinID = 0;
    int32_t x = 0, y = 0;  // scene pixels (table units x 0.74, cut toward zero)
    std::string desc;      // converted
    std::string name;      // converted
    int32_t propId = 0;    // the item the chest stands for
    int32_t openType = 0;  // 0: opening runs the scene's progress first; 1: opens on a tap (room packets)
    int32_t index = 0;     // instance number (packets)
};

using TreasureVOPtr = std::shared_ptr<TreasureVO>;
