#pragma once

#include <cstdint>

#include "VO/wonderfulActivity/OnlineAwardVo.h"

// The online-time gifts "config/activeonlinegiftcfg.txt"; the gift at
// position p of the sign-in packet has id p + 1.
class ActiveOnlineGiftXmlUtild {
public:
    // A new gift of that id, or null (no notice).
    static OnlineAwardVoPtr getGiftOnlineById(int32_t id);
};
