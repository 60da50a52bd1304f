#pragma once
// The junk yard's blackjack hand, kept from the server's replies: the
// gathers left, the hand total and its exploit, the award pool, the card
// dealt and waiting for a decision, the hand's cards and the changes. The
// server deals and counts everything; the client only shows it and sends
// the four decisions (gather, change, accept, cash-out).
//
// A dealt card waits while both its suit and point are above 0. Its value
// towards the total is min(point, 10).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

struct JunkCard {
    int32_t suit = 0;   // 1 to 4
    int32_t point = 0;  // 1 to 13
    bool operator==(const JunkCard&) const = default;
};

// What the init reply says of the hand, as one record it hands over whole.
struct JunkHand {
    int32_t gatherLeft = 0;    // gathers left in this game; 0 refuses a gather
    int32_t currentPoint = 0;  // the hand total; 0 for an empty hand
    int32_t exploit = 0;
    int32_t poolMoney = 0;
    int32_t needMoney = 0;        // gold a paid change costs
    bool needTip = false;         // echoed in the change request
    int32_t currentCardSuit = 0;  // the dealt card waiting (0: none)
    int32_t currentCardPoint = 0;
    std::vector<JunkCard> cardList;
    int32_t freeChangeCount = 0;
};

class JunkProxy : public rt::Proxy, public JunkHand {
public:
    static constexpr const char* NAME = "JunkProxy";
    static constexpr int32_t FULL_HAND = 21;

    // Hand cards and junk objects one init reply keeps; the ones after
    // them are read and dropped.
    static inline rt::Limit cardLimit{"junk.maxHandCards", 64};
    static inline rt::Limit objectLimit{"junk.maxObjects", 64};

    explicit JunkProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The hand's fields (JunkHand) are read as the proxy's own.
    int32_t leftCount = 0;  // as the hall's junk button knows it (the enter snapshot, then every reply)
    // The hand the server dealt; the hall's count follows its gathers left.
    void setHand(JunkHand hand) {
        static_cast<JunkHand&>(*this) = std::move(hand);
        leftCount = gatherLeft;
    }

    bool cardWaits() const { return currentCardSuit > 0 && currentCardPoint > 0; }
    void clearDealtCard() { currentCardSuit = currentCardPoint = 0; }
    // A card's value towards the total.
    static int32_t value(int32_t point) { return point < 10 ? point : 10; }

    // "JUNK_GATHER" (op 730): int index of the junk object.
    void gather(int32_t index);
    // "JUNK_CHANGE" (op 731): a byte, the current needTip.
    void change();
    // "JUNK_ADD_CARD" (op 732), empty: the dealt card into the hand.
    void add();
    // "JUNK_EXCHANGE" (op 733), empty: the cash-out.
    void award();
};
