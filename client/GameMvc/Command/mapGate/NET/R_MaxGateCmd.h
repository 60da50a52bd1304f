#pragma once
// "MAX_GATE_R" (op 515): the furthest gate the player has reached, with its
// area and page (byte area, byte page, int gate id), into MapGateProxy.
#include "GameMvc/Command/ReplyCommand.h"

class R_MaxGateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
