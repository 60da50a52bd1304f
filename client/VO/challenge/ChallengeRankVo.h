#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "VO/GeneralVOPtr.h"

// One place of the arena ladder: the rank, the player holding it (a general
// built from its template, then given the server's role key, create id,
// level and name) and the server's title number as decimal text.
struct ChallengeRankVo {
    ChallengeRankVo() = default;
    ChallengeRankVo(int32_t rank, GeneralVOPtr player, std::string title = {})
        : rank(rank), player(std::move(player)), title(std::move(title)) {}

    int32_t rank = 0;
    GeneralVOPtr player;
    std::string title;
};
