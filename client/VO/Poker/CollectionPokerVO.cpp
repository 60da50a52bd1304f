#include "VO/Poker/CollectionPokerVO.h"

#include "GameLogic/ClassReset.h"
#include "tool/ClientTextSeam.h"

int32_t CollectionPokerVO::rank() const {
    const int32_t r = id % 13;
    return r == 0 ? 13 : (r < 0 ? r + 13 : r);
}

uint32_t CollectionPokerVO::valueTextId() const {
    const int64_t textId = 7304 + int64_t(valueType);
    if (textId == 7309) return 7310;
    if (textId == 7310) return 7309;
    return textId < 0 ? 0 : uint32_t(textId);
}

std::string CollectionPokerVO::valueName() const { return ClientText::get(valueTextId()); }

// The kings' ids come again with the next game's album start; the bag's
// counts set the flags again.
GAME_CLASS_RESET(CollectionPokerVO, Game) {
    CollectionPokerVO::SMALL_KING_ID = CollectionPokerVO::BIG_KING_ID = 0;
    CollectionPokerVO::HAS_SMALL_KING = CollectionPokerVO::HAS_BIG_KING = false;
}
