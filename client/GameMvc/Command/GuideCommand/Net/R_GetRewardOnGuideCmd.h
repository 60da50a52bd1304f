#pragma once
// "GET_REWARD_ONGUIDE_R" (op 276): int32 code, the server's answer to the
// tutorial's reward button. Code 1 starts the follow-up guide 15, lets the
// commander move in the field again and floats client text 4402; code 3
// starts guide 18; any other code changes nothing.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_GetRewardOnGuideCmd : public ReplyCommand {
public:
    static constexpr int32_t REWARDED = 1, SECOND_ROAD = 3;
    static constexpr int32_t REWARDED_GUIDE = 15, SECOND_ROAD_GUIDE = 18;
    static constexpr uint32_t TEXT_REWARDED = 4402;

protected:
    void read(RecvPacket& packet) override;
};
