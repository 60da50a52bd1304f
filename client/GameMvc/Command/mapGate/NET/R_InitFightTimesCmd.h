#pragma once
// "INIT_FIGHTTIME" (op 361): the limited gates and copies of the day and
// the copies not yet open. short n; n times (byte area, byte page, int gate
// id, byte tries, int output level); short m; m times (bool present; when
// present byte area, byte page, int gate id, int output level, int id of the
// gate that opens it). The records found become MapGateProxy.copyArr, first
// list first; a gate the page lookup misses is read and left out.
#include "GameMvc/Command/ReplyCommand.h"

class R_InitFightTimesCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
