#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VO/GeneralVOPtr.h"

// A training seat: quality 0 is a closed seat, 1 and up an open seat of that
// quality holding at most one general. The time fields and itemNum are
// carried from the table and the server but drive nothing.
class TrainVO {
public:
    static constexpr int32_t TOTAL_TIME = 120;

    uint32_t quality = 0;
    GeneralVOPtr general;
    int32_t leftTime = 0;
    int32_t totalTime = 0;
    int32_t canGetExpTime = 0;
    int32_t seatIndex = 0;  // counted from 1 in list order; requests name the seat by it
    int32_t itemID = 0;     // gold price of the next quality; 0 or less: free
    int32_t itemNum = 0;
    int32_t times = 0;    // experience rate in percent
    int32_t nextVip = 0;  // of a locked seat: the VIP level that allows it
    bool isLock = false;  // a closed seat the player's VIP level does not allow yet
};

using TrainVOPtr = std::shared_ptr<TrainVO>;

// The price of the next quick training: a reward kind (2 tickets, 3 gold)
// and an amount (0: free).
struct TrainCost {
    int32_t kind = 3;
    int32_t amount = 0;
    bool operator==(const TrainCost&) const = default;
};

// What every training row is given: the tip, whether quick trainings are
// left, and the cost (none when it cannot be paid).
struct TrainFlyOverTip {
    std::string tip;
    bool enable = false;
    std::optional<TrainCost> cost;
};
