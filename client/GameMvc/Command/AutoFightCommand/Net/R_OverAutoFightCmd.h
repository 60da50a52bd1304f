#pragma once
// "QUICK_AUTOFIGHT_R" (op 395, no body): the run was finished at once. The
// count becomes -1, the walk stops, the auto-fight board closes, and the
// field drops its monster groups and starts no fight until it is entered
// again (quickOverAutoFight).
#include "GameMvc/Command/ReplyCommand.h"

class R_OverAutoFightCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
