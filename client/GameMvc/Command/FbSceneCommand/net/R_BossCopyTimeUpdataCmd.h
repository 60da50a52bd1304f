#pragma once
// "BOSS_COPY_TIME_UPDATE_R" (op 706 in): a short, the fight count of the
// boss gate's result board; nothing shows it. Op 706 out stays the world
// boss's cancel-punishment request.
#include "GameMvc/Command/ReplyCommand.h"

class R_BossCopyTimeUpdataCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
