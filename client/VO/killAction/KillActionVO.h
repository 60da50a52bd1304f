#pragma once
// One hunt target of the kill action list: the boss, its state, whether the
// target is open to the player and the instant-kill pass. The texts come as
// the server formats them; openDesc is made by the list reader from the
// opening gate (empty for a gate the gate table lacks).
#include <cstdint>
#include <memory>
#include <string>

class KillActionVO {
public:
    int32_t headID = 0;  // the boss head picture "bosshead/<headID>.j"
    std::string name;
    int32_t level = 0;
    bool bossIsDie = false;  // down and not back yet
    std::string time;
    bool isOpen = false;
    int32_t openID = 0;  // the gate whose passing opens the target
    std::string openDesc;
    std::string point;
    std::string award;
    int32_t id = 0;       // the target of the join and price requests
    int32_t vipCost = 0;  // sent, not used: the price comes with op 565
    bool vip = false;     // the entry carries the pass flag
    bool isPass = false;  // the instant kill asks its price first
};

using KillActionVOPtr = std::shared_ptr<KillActionVO>;
