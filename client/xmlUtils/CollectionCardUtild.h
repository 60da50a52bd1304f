#pragma once

#include <cstdint>
#include <vector>

#include "VO/Poker/CollectionPokerVO.h"

// The collectable cards "config/collectcard.txt".
class CollectionCardUtild {
public:
    // Every card of that type (CollectionPokerVO::PEOPLE or SCENE), in file
    // order; empty when the type has none.
    static std::vector<CollectionPokerVOPtr> getPoker(uint32_t type);
};
