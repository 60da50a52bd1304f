#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A world buff whose icon the main screen shows ("config/worldbuffcfg.txt");
// the world buff packets add the seconds left and the value.
class WorldBuffVO {
public:
    uint32_t id = 0;
    int32_t type = 0;
    int32_t icon = 0;  // picture "item/" + icon + ".j"
    std::string name;
    int32_t lastTime = 0;  // -1: does not expire
    std::string desc;
    int32_t affectAttri = 0;  // position, from 1, in the list of client text 4001
    int32_t valueType = 0;    // 2: hundredths of a percent; otherwise an amount
    std::string tipStr;       // shown in place of the effect line when set
    int32_t currentTime = 0;  // kept for the record; nothing counts it down
    int32_t remainTime = 0;   // seconds left, from the packet
    int32_t value = 0;        // signed amount, from the packet
};

using WorldBuffVOPtr = std::shared_ptr<WorldBuffVO>;
