#pragma once

#include <cstdint>

#include "VO/GeneralVOPtr.h"

// A player the arena lets one challenge: the ladder rank (the challenge
// names it) and the player, built from the template the server names and
// given the server's role key, level and name.
struct ChallengePlayerVo {
    int32_t rank = 0;
    GeneralVOPtr player;
};
