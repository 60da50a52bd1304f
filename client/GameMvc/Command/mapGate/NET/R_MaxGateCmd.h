#pragma once
// "MAX_GATE_R" (op 515): the furthest gate the player has reached, with its
// area and page (byte area, byte page, int gate id), into MapGateProxy. A
// built gate map redraws its shown page when the progress moves on within
// the highest area or into a higher one (with its reward button, and the
// next-page button when the page grew); the first reply only records.
#include "GameMvc/Command/ReplyCommand.h"

class R_MaxGateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
