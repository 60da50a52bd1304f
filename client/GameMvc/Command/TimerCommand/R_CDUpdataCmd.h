#pragma once
// "CD_UPDATE_R": one cool-down entry (R_CDInitCmd), written to its owner;
// then its board catches up. Type 1: the arena board, when it is on the
// stage, rebuilds its clear-price tooltip and shows the cool-down, else it
// reloads when next shown; "ACTIVITY_COUNT_CHANGE" follows. Type 2: the
// grenade mine page, when built, shows its cool-down. Other types: nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_CDUpdataCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
