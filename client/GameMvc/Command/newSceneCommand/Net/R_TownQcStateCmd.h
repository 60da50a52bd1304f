#pragma once
// "TOWN_QC_STATE_R" (op 528): UTF index, bool in fight. The record's
// isFight; while the city is active the figure's in-fight icon (showing
// it also stops the figure).
#include "GameMvc/Command/ReplyCommand.h"

class R_TownQcStateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
