#pragma once

#include <cstdint>
#include <vector>

#include "VO/gift/RechargeGiftVo.h"

// The cumulative recharge gift tiers "config/rechargegiftcfg.txt".
class RechargeGiftXmlUtild {
public:
    // One tier per row, in file order. Its items: the column `items` (entries
    // "id:count" separated by ","; empty for none), where a piece of equipment
    // worn only by one role template (equipment type 7) stays only when that
    // template is the player's (`playerCreateId`, the createId of the
    // player's own record); then a currency item for each of cash (gold),
    // gift (gift vouchers) and moeny (army votes) that is not 0.
    static std::vector<RechargeGiftVoPtr> getVos(int32_t playerCreateId);
};
