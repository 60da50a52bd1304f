#pragma once

#include <cstdint>
#include <memory>

#include "VO/GeneralVOPtr.h"

// One place of the arena ranking: the rank and the player holding it (a
// general with `createId` and `name`).
struct ChallengeRankVo {
    int32_t rank = 0;
    GeneralVOPtr player;
};
