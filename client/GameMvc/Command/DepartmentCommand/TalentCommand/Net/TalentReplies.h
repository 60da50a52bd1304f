#pragma once
// The talent replies.
//
// "TALENT_INIT_R" (op 372): five bytes, the opened talents of vocations 1
// to 5. The grid is built again from "config/talentcfg.txt" and every
// vocation's statuses set at the player's talent points.
//
// "TALENT_UPDATE_R" (op 373): byte count, then per entry byte vocation (1
// to 5) and byte opened count; those vocations' statuses are set, then the
// talent board (when built) shows the grid and its reset button again. A
// vocation outside 1 to 5 is left out (one line). Before the init reply
// there is no grid and the update changes nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_TalentInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TalentUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
