#pragma once
// "UPDATE_FIGHTTIME" (op 368): tries of limited gates. short n; n times
// (byte area, byte page, int gate id, byte tries, int output level). Each
// gate found is opened with its tries and redrawn on a built gate map.
#include "GameMvc/Command/ReplyCommand.h"

class R_ChangeFightTimesCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
