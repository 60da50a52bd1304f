#pragma once
// The arena ladder's state, one instance for the run. Only the server fills
// it: the full state (op 434), its partial updates (op 436), the reward
// texts of the last arena fight (op 438) and the challenge cool-down (the
// cool-down records of type 1, CoolDownState). Lists are replaced whole by
// the packets that carry them and patched only by the challenger update of
// op 436 kind 11. Times are whole seconds of the client clock.
//
// It also holds the two questions the challenge and the board's clear
// button share: what clearing the cool-down costs, and the confirmation
// that clears it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "VO/CoolDownState.h"
#include "VO/challenge/ArenaState.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class ChallengeProxy : public rt::Proxy, public CoolDownState, public ArenaState {
public:
    static constexpr const char* NAME = "ChallengeProxy";
    // Client texts of the clearing confirmation.
    static constexpr uint32_t TEXT_CLEAR_ASK = 4855, TEXT_CLEAR_SHORT = 21002, TEXT_RECHARGE = 2703;
    // The no-reminder key of the clearing confirmation.
    static constexpr int32_t CLEAR_KEY = 2;
    // The cool-down type the arena clears.
    static constexpr int32_t CD_TYPE = 1;

    // Entries one list of the arena packets keeps (challengers, reports,
    // ladder, each reward list); the rest are read and dropped.
    static inline rt::Limit listLimit{"arena.maxListEntries", 100};

    explicit ChallengeProxy(std::string name = NAME, std::any data = {});

    // The state the server last sent (ArenaState), its fields read as the
    // proxy's own; challengeCd and isInCd: CoolDownState.
    void setState(ArenaState state) { static_cast<ArenaState&>(*this) = std::move(state); }

    // The reward texts of the last arena fight; the fight's end shows and
    // empties them.
    std::string rewardStr;
    std::string rewardKoStr;

    // The clearing steps at `now`: the seconds left (at least 1) over the
    // step length, rounded up. A step length of 0 or less counts as one
    // step for the whole cool-down.
    int32_t clearSteps(int64_t now) const;
    // Their price: steps times clearCdGold (held at the largest int).
    int32_t clearCost(int64_t now) const;

    enum class ClearAsked { None, Confirm, Recharge };
    // The clearing confirmation: with the gold for it, the question (client
    // text 4855 with the price, key 2) whose yes sends "CD_CLEAR_S" with 1;
    // with too little, the recharge offer (client text 21002). Nothing
    // while clearing is not offered. Says which it showed.
    ClearAsked askClearCd();
};
