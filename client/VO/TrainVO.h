#pragma once

#include <cstdint>
#include <memory>

// A training seat of one quality.
class TrainVO {
public:
    uint32_t quality = 0;
    int32_t itemID = 0;
    int32_t itemNum = 0;
    int32_t times = 0;  // experience rate in percent
};

using TrainVOPtr = std::shared_ptr<TrainVO>;
