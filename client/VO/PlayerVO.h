#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VO/GeneralVO.h"

// The player's own record: a general with currencies and counters. One
// instance lives for the whole run and is updated in place.
class PlayerVO : public GeneralVO {
public:
    int32_t talentNum = 0;
    int32_t talentNumBuyTime = 0;
    int32_t gold = 0;
    int32_t goldHasPay = 0;
    int32_t todayHasPay = 0;
    int32_t ticket = 0;
    int32_t capacity = 0;
    int32_t maxCapacity = 100000;
    int32_t armyVotes = 0;
    int32_t honour = 0;
    int32_t currentBlood = 0;
    int32_t maxBlood = 0;
    int32_t physicalPower = 0;
    int32_t physicalPowerBuyTime = 0;
    std::string roleId;
};

using PlayerVOPtr = std::shared_ptr<PlayerVO>;
