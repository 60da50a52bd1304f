#pragma once
// The arena state. So far the ranking list the fight backgrounds read
// (their statues show its first three players; the arena replies fill it)
// and the challenge cool-down, written by the server's cool-down replies
// (type 1); the arena feature fills in the rest.
#include <memory>
#include <string>
#include <vector>

#include "VO/CoolDownState.h"
#include "VO/challenge/ChallengeRankVo.h"
#include "rt/mvc/Facade.h"

class ChallengeProxy : public rt::Proxy, public CoolDownState {
public:
    static constexpr const char* NAME = "ChallengeProxy";

    explicit ChallengeProxy(std::string name = NAME, std::any data = {});

    // The arena ranking, in ranking order.
    std::vector<ChallengeRankVo> ranks;
    // The messages of the last challenge's rewards (the arena replies fill
    // them; the fight's end shows and empties them).
    std::string rewardKoStr;
    std::string rewardStr;
};
