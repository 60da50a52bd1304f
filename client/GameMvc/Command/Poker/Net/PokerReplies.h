#pragma once
// The card album's three replies. Each reads its whole body first (a short
// body changes nothing), then moves CollectionPokerProxy ("CollectionCardProxy")
// and, once the album board has its view, the board.
//   "POKER_INIT_R" (op 392, pushed): int small king item id, int big king
//     item id, int n, n times (byte deck, byte suit): the rewards taken
//     (suit 5: the deck reward), int m, m times (int card id, int count,
//     bool doubled). Unknown ids are skipped.
//   "POKER_HAVE_R" (op 425, pushed): int card id, int count, bool doubled.
//   "POKER_GET_REWARD" (op 426): byte deck, byte suit (5 or more: the deck
//     reward).
// The badge of the menu's card button: lit by the start (a complete suit
// waits for its claim) and by a suit completing, put out by every claim.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/Poker/CollectionPokerVO.h"

class R_PokerInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_PokerHaveCmd : public ReplyCommand {
public:
    // The fields in which a completed card shows no toast.
    static constexpr int32_t QUIET_FIELDS[] = {101021214, 101041210};
    // The toast of a completed card: its bonus name, "+", the points
    // (twice for a doubled card).
    static std::string bonusText(const CollectionPokerVO& card);

protected:
    void read(RecvPacket& packet) override;
};

class R_PokerGetRewardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
