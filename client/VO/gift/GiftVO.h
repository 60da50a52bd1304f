#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// One gift tier of the welfare window: a reward tier of a server activity,
// or the gift of one day of consecutive logins.
class GiftVO {
public:
    // States.
    static constexpr int32_t OUT_OF_DATE = 1;        // its day has passed
    static constexpr int32_t HAS_GET = 2;            // claimed
    static constexpr int32_t CAN_GET = 3;            // claimable now
    static constexpr int32_t NO_EXPIRED = 4;         // not claimable yet
    static constexpr int32_t HAS_GET_COUNT_MAX = 5;  // the activity's claim limit is reached
    // Tier types the player claims with a button; every other type has none.
    static constexpr std::array<uint32_t, 5> HAS_BTN_TYPE{1, 4, 5, 7, 8};
    static constexpr std::array<uint32_t, 12> HAS_NO_BTN_TYPE{2, 3, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17};

    static bool hasButton(uint32_t type) {
        return std::find(HAS_BTN_TYPE.begin(), HAS_BTN_TYPE.end(), type) != HAS_BTN_TYPE.end();
    }

    int32_t id = 0;    // activity tier: the server's tier id; login day: the row id
    int32_t day = 0;   // login day: the day it is given on
    std::string name;  // login day: the row's name (bitmap digits)
    std::string desc;
    bool isExtra = false;
    std::vector<ItemVoPtr> item;  // reward items, then the currency items
    int32_t state = 0;            // one of the states above; 0 on a fresh record
    uint32_t type = 0;            // activity tier: the tier type the server sends
};

using GiftVOPtr = std::shared_ptr<GiftVO>;
