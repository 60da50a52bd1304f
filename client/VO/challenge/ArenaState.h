#pragma once
// What the arena's full state (op 434) says, as one record: the reply reads
// it whole and hands it to ChallengeProxy at once, and the partial updates
// (op 436) replace its parts. Times are whole seconds of the client clock.
#include <cstdint>
#include <optional>
#include <vector>

#include "VO/RewardVo.h"
#include "VO/challenge/ChallengePlayerVo.h"
#include "VO/challenge/ChallengeRankVo.h"
#include "VO/challenge/ChallengeReportVo.h"
#include "VO/challenge/ChallengeWinnerVo.h"

struct ArenaState {
    // The win count shown while there is no streak king.
    static constexpr int32_t NO_KING_STREAK = 6;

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

    void resetRankAward() { rankAward.clear(); }
    void resetStreakAward() {
        streakAward.clear();
        nextStreakAward.clear();
    }
    void resetkoAward() { koReward.clear(); }
};
