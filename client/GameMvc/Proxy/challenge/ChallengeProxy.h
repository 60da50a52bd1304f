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
#include <optional>
#include <string>
#include <vector>

#include "VO/CoolDownState.h"
#include "VO/RewardVo.h"
#include "VO/challenge/ChallengePlayerVo.h"
#include "VO/challenge/ChallengeRankVo.h"
#include "VO/challenge/ChallengeReportVo.h"
#include "VO/challenge/ChallengeWinnerVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class ChallengeProxy : public rt::Proxy, public CoolDownState {
public:
    static constexpr const char* NAME = "ChallengeProxy";
    // The win count shown while there is no streak king.
    static constexpr int32_t NO_KING_STREAK = 6;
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

    int32_t clearCdGold = 0;    // gold a clearing step; below 0 clearing is not offered
    int32_t challengeGold = 0;  // price of a challenge with none left; below 0 none is asked
    int32_t streakCount = 0;    // the streak king's wins; NO_KING_STREAK without a king
    std::optional<ChallengeWinnerVo> streakWinner;
    std::vector<RewardVo> koReward;
    int32_t highRank = 0;
    int32_t selfRank = 0;
    int32_t highStreak = 0;
    int32_t selfStreak = 0;
    int32_t challengeCount = 0;
    int32_t vipCount = 0;
    // challengeCd and isInCd: CoolDownState.
    int32_t clearTimeBasc = 0;  // seconds of one clearing step
    std::vector<RewardVo> rankAward;
    int32_t rankAwardCd = 0;  // the second from which the rank reward can be claimed
    std::vector<RewardVo> streakAward;
    std::vector<RewardVo> nextStreakAward;
    int32_t nextStreakCount = 0;   // 0 or less: no next tier
    int32_t streakAwardState = 0;  // 0: the streak reward can be claimed
    std::vector<ChallengeReportVo> reports;
    std::vector<ChallengePlayerVo> players;
    // The head of the ladder, in ladder order (the fight backgrounds' statues
    // stand for its first three).
    std::vector<ChallengeRankVo> ranks;
    // The reward texts of the last arena fight; the fight's end shows and
    // empties them.
    std::string rewardStr;
    std::string rewardKoStr;

    void resetRankAward() { rankAward.clear(); }
    void resetStreakAward() {
        streakAward.clear();
        nextStreakAward.clear();
    }
    void resetkoAward() { koReward.clear(); }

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
