#pragma once

#include <cstdint>
#include <memory>

#include "VO/ItemVo.h"

// An online-time gift ("config/activeonlinegiftcfg.txt"); the sign-in
// packets add its state and start time.
class OnlineAwardVo {
public:
    int32_t id = 0;
    int32_t needTime = 0;  // seconds online needed
    ItemVoPtr itemVo;      // none when no item table knows the gift's item
};

using OnlineAwardVoPtr = std::shared_ptr<OnlineAwardVo>;
