#pragma once
// "UPDATE_DEAD_LIFE_R" (op 384): one signed byte, the free revives left;
// stored in RebirthCountMediator and drawn when the counter shows.
#include "GameMvc/Command/ReplyCommand.h"

class R_UpdataDeadLifeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};
