#pragma once

#include <cstdint>
#include <memory>

#include "VO/ItemVo.h"

// An online-time gift ("config/activeonlinegiftcfg.txt"); the sign-in
// packets add its state and start time.
class OnlineAwardVo {
public:
    static constexpr int32_t LOCKED = -1;    // an earlier gift is still ahead
    static constexpr int32_t COUNTING = 0;   // the first gift not yet reached
    static constexpr int32_t CLAIMED = 1;    // taken
    static constexpr int32_t CLAIMABLE = 2;  // online time reached, not taken

    int32_t id = 0;        // its row id: its list position + 1
    int32_t needTime = 0;  // seconds online needed
    ItemVoPtr itemVo;      // none when no item table knows the gift's item
    int32_t state = LOCKED;
    int64_t startTime = 0;  // the client-clock second at which the online time was 0
};

using OnlineAwardVoPtr = std::shared_ptr<OnlineAwardVo>;
