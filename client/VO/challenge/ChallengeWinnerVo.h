#pragma once

#include <cstdint>

#include "VO/GeneralVOPtr.h"

// The arena's win-streak king: the rank, the player (template and name; the
// server sends no level, so the template's stays) and the win count.
struct ChallengeWinnerVo {
    int32_t rank = 0;
    GeneralVOPtr player;
    int32_t winCount = 0;
};
