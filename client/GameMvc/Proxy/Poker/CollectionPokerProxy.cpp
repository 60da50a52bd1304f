/*
 * Builds the album in steps, each on first request: a deck from the card file, a suit by filtering
 * its deck, and display rows by cutting up the suit. The three levels hold pointers to the same
 * card records, so a changed count is seen through all of them without a rebuild. Completion flags
 * are worked out from those records when an update method is called, while claimed flags are set
 * separately through setHasGetInfo.
 */
#include "GameMvc/Proxy/Poker/CollectionPokerProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "xmlUtils/CollectionCardUtild.h"

const std::vector<CollectionPokerVOPtr>& CollectionPokerProxy::getPoker(int32_t deck) {
    // A static empty list, because the caller gets a reference that must outlive the call.
    static const std::vector<CollectionPokerVOPtr> none;
    if (!validDeck(deck)) return none;
    auto& cards = decks_[size_t(deck)];
    if (!cards) cards = CollectionCardUtild::getPoker(uint32_t(deck));
    return *cards;
}

const std::vector<CollectionPokerVOPtr>& CollectionPokerProxy::getSuit(int32_t deck, int32_t suit) {
    // The entry is made before it is filled, so an unknown deck or suit leaves an empty list that
    // is not computed again. Entries of a std::map stay in place, so references given out earlier
    // remain valid.
    auto [at, made] = suits_.try_emplace({deck, suit});
    if (made)
        for (const auto& card : getPoker(deck))
            if (card->suit == suit) at->second.push_back(card);
    return at->second;
}

const CollectionPokerProxy::Rows& CollectionPokerProxy::getPokerForDisplay(int32_t deck, int32_t suit) {
    auto [at, made] = rows_.try_emplace({deck, suit});
    if (made) {
        const auto& cards = getSuit(deck, suit);
        // The end of a row is capped at the card count: 10 cards give rows of 4, 4 and 2.
        for (size_t i = 0; i < cards.size(); i += ROW_CARDS)
            at->second.emplace_back(cards.begin() + std::ptrdiff_t(i),
                                    cards.begin() + std::ptrdiff_t(std::min(cards.size(), i + ROW_CARDS)));
    }
    return at->second;
}

CollectionPokerVOPtr CollectionPokerProxy::getPokerByID(int32_t id) {
    for (int32_t deck = 0; deck < DECKS; ++deck)
        for (const auto& card : getPoker(deck))
            if (card->id == id) return card;
    return nullptr;
}

void CollectionPokerProxy::setDeckFlag(int32_t deck) {
    // There is no range check here; callers pass a deck that is already valid.
    auto& flags = collectionInfo[size_t(deck)];
    flags[4] = flags[0] && flags[1] && flags[2] && flags[3];
}

void CollectionPokerProxy::updateCollectionInfo(int32_t deck, int32_t suit) {
    if (!validDeck(deck) || suit < 1 || suit > SUITS) return;
    bool& flag = collectionInfo[size_t(deck)][size_t(suit - 1)];
    // Once the flag is set the cards are not looked at again, so a count that falls later does not
    // undo it.
    if (!flag) {
        const auto& cards = getSuit(deck, suit);
        if (cards.empty()) return;  // a suit without cards is never complete
        for (const auto& card : cards)
            if (!card->complete()) return;
        flag = true;
    }
    setDeckFlag(deck);
}

void CollectionPokerProxy::updateAllSuitCollectionInfo() {
    for (int32_t deck = 0; deck < DECKS; ++deck) {
        for (int32_t suit = 1; suit <= SUITS; ++suit)
            if (!collectionInfo[size_t(deck)][size_t(suit - 1)]) updateCollectionInfo(deck, suit);
        // updateCollectionInfo returns before the deck flag while a suit is incomplete, and
        // complete suits skip that call, so the deck flag is worked out here in any case.
        setDeckFlag(deck);
    }
}

bool CollectionPokerProxy::getCollectInfo(int32_t deck, int32_t suit) const {
    return validDeck(deck) && validSuit(suit) && collectionInfo[size_t(deck)][size_t(suit - 1)];
}

void CollectionPokerProxy::setHasGetInfo(int32_t deck, int32_t suit) {
    if (validDeck(deck) && validSuit(suit)) hasGetInfo[size_t(deck)][size_t(suit - 1)] = true;
}

bool CollectionPokerProxy::getHasGetInfo(int32_t deck, int32_t suit) const {
    return validDeck(deck) && validSuit(suit) && hasGetInfo[size_t(deck)][size_t(suit - 1)];
}

// Looks at the four suit rewards alone; the claimed flag of the deck reward plays no part.
bool CollectionPokerProxy::hasGetAllFourSuit(int32_t deck) const {
    for (int32_t suit = 1; suit <= SUITS; ++suit)
        if (!getHasGetInfo(deck, suit)) return false;
    return true;
}

std::optional<std::pair<int32_t, int32_t>> CollectionPokerProxy::firstUnclaimedSuit() const {
    for (int32_t deck = 0; deck < DECKS; ++deck)
        for (int32_t suit = 1; suit <= SUITS; ++suit)
            if (getCollectInfo(deck, suit) && !getHasGetInfo(deck, suit)) return std::pair{deck, suit};
    return std::nullopt;
}

void CollectionPokerProxy::usedKing(const CollectionPokerVO& card) {
    sendRequest<PacketConst::USED_KING>(card.id, NAME);
}

void CollectionPokerProxy::usedSuit(int32_t deck, int32_t suit) {
    // Sending does not mark the reward as taken; that is left to setHasGetInfo.
    sendRequest<PacketConst::POKER_GET_REWARD>(PokerSuitRequest{deck, suit}, NAME);
}

GAME_PROXY(CollectionPokerProxy)
