#pragma once
// The card album: the cards of the two decks (read from
// "config/collectcard.txt" on first use, one shared record per card id, so
// every screen sees the counts the server reports), each suit's cards and
// their display rows of four, the completion flags and the reward-taken
// flags, and the two album requests.
//
// Flags per deck: index suit - 1 for suits 1 to 4, index 4 for the whole
// deck. A completion flag that has become true stays true; a suit without
// cards is never complete, so its deck never is either.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VO/Poker/CollectionPokerVO.h"
#include "rt/mvc/Facade.h"

class CollectionPokerProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CollectionCardProxy";
    static constexpr int32_t DECKS = 2, SUITS = 4, DECK_FLAG = 5;  // suit 5: the deck as a whole
    static constexpr size_t ROW_CARDS = 4;

    using Flags = std::array<std::array<bool, 5>, DECKS>;
    using Rows = std::vector<std::vector<CollectionPokerVOPtr>>;

    explicit CollectionPokerProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    Flags collectionInfo{};
    Flags hasGetInfo{};

    // The deck's cards in file order (empty for a deck other than 0 and 1).
    const std::vector<CollectionPokerVOPtr>& getPoker(int32_t deck);
    const std::vector<CollectionPokerVOPtr>& getSuit(int32_t deck, int32_t suit);
    const Rows& getPokerForDisplay(int32_t deck, int32_t suit);
    // Deck 0 first, then deck 1; null for an unknown id.
    CollectionPokerVOPtr getPokerByID(int32_t id);

    void updateCollectionInfo(int32_t deck, int32_t suit);
    void updateAllSuitCollectionInfo();
    // Suit 1 to 4, or 5 for the deck; false out of range.
    bool getCollectInfo(int32_t deck, int32_t suit) const;
    void setHasGetInfo(int32_t deck, int32_t suit);
    bool getHasGetInfo(int32_t deck, int32_t suit) const;
    bool hasGetAllFourSuit(int32_t deck) const;
    // The first suit (deck 0 then 1, suits 1 to 4) that is complete and
    // whose reward waits; none when there is none.
    std::optional<std::pair<int32_t, int32_t>> firstUnclaimedSuit() const;

    // "USED_KING" (op 427): int card id.
    void usedKing(const CollectionPokerVO& card);
    // "POKER_GET_REWARD" (op 426): byte deck, byte suit (5: the deck reward).
    void usedSuit(int32_t deck, int32_t suit);

    static bool validDeck(int32_t deck) { return deck >= 0 && deck < DECKS; }
    static bool validSuit(int32_t suit) { return suit >= 1 && suit <= DECK_FLAG; }

private:
    void setDeckFlag(int32_t deck);

    std::array<std::optional<std::vector<CollectionPokerVOPtr>>, DECKS> decks_;
    std::map<std::pair<int32_t, int32_t>, std::vector<CollectionPokerVOPtr>> suits_;
    std::map<std::pair<int32_t, int32_t>, Rows> rows_;
};
