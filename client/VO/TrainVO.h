#pragma once

#include <cstdint>
#include <memory>

#include "VO/GeneralVO.h"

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
