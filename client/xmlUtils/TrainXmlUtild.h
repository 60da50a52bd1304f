#pragma once

#include <cstdint>

#include "VO/TrainVO.h"

// The training seats "config/train.txt", by quality. Its totalTime column is
// not used by the client: every seat carries TrainVO::TOTAL_TIME.
class TrainXmlUtild {
public:
    // A new seat of that quality, or null with the miss notice.
    static TrainVOPtr createTrainByQuality(uint32_t quality);
    // Sets itemID, itemNum and times from the row of the record's quality;
    // on a miss the notice and the record unchanged.
    static TrainVO& updateTrainByQuality(TrainVO& train);
    // The experience rate (times) of that quality; 0 with the notice on a miss.
    static int32_t getTrainExpByQuality(uint32_t quality);
};
