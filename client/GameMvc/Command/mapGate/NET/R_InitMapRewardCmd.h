#pragma once
// "INIT_MAPREWARD_R" (op 453): int n; n times (int area, int page): the
// page rewards already taken.
#include "GameMvc/Command/ReplyCommand.h"

class R_InitMapRewardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
