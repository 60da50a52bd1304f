#pragma once

#include <vector>

#include "VO/gift/GiftVO.h"

// The gifts of consecutive login days "config/logingcfg.txt".
class LoginRewardXmlUtild {
public:
    // One gift per row, in file order. Its items: the column `item` (entries
    // "id:count:limit type" separated by ";"; "-1", "0" or empty for none),
    // then a currency item for each amount above 0 of ticket (gift
    // vouchers), armyVotes, rPhysicalPower, rHandbombPower and rHandbombShell.
    static std::vector<GiftVOPtr> createAllGift();
};
