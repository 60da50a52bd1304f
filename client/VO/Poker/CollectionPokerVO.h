#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A collectable card of the card album. The table gives the card's deck,
// suit, bonus, gate, target count and hint; the server gives the player's
// count and whether a big king doubled it. A card is complete when its
// count reaches maxNum.
class CollectionPokerVO {
public:
    static constexpr uint32_t PEOPLE = 1;
    static constexpr uint32_t SCENE = 0;

    // The item ids of the two kings (from the album's start packet) and
    // whether the bag holds at least one of each; shared by every card view.
    static inline int32_t SMALL_KING_ID = 0;
    static inline int32_t BIG_KING_ID = 0;
    static inline bool HAS_SMALL_KING = false;
    static inline bool HAS_BIG_KING = false;

    int32_t suit = 0;
    int32_t id = 0;
    uint32_t type = 0;  // PEOPLE or SCENE
    int32_t valueType = 0;
    int32_t valuePoint = 0;
    int32_t gateID = 0;
    uint32_t maxNum = 0;
    std::string tip;       // converted
    std::string findPath;  // converted
    uint32_t currentNum = 0;
    bool isDouble = false;

    // 1 to 13: the id modulo 13, 13 in place of 0.
    int32_t rank() const;
    bool complete() const { return currentNum >= maxNum; }
    // The client text naming the bonus kind: 7304 + valueType, with 7309
    // and 7310 exchanged.
    uint32_t valueTextId() const;
    // The bonus name as the client texts give it.
    std::string valueName() const;
};

using CollectionPokerVOPtr = std::shared_ptr<CollectionPokerVO>;
