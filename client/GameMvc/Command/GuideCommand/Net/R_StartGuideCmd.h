#pragma once
// "START_GUIDE_R" (op 278): int32 guide id, the guide the server wants the
// player to run. The field line-up guide (9) does not start while one of the
// player's generals already sits in seat 1 (seats count from 0): the field
// only lets the commander move again. Any other id starts that guide,
// replacing a running one; an id the script lacks starts nothing.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_StartGuideCmd : public ReplyCommand {
public:
    static constexpr int32_t LINE_UP_GUIDE = 9;
    static constexpr uint32_t LINE_UP_SEAT = 1;

protected:
    void read(RecvPacket& packet) override;
};
