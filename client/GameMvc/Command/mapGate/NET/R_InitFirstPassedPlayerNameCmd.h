#pragma once
// "INIT_FIRSTPASSEDPLAYER_R" (op 518): int n; n times (int area, int page,
// int gate id, text name): the first player to pass each gate. Area and
// page come as ints here.
#include "GameMvc/Command/ReplyCommand.h"

class R_InitFirstPassedPlayerNameCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
