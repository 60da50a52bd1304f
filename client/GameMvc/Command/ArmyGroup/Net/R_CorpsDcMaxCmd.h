#pragma once
// "CORPS_DC_MAX_R" (op 551; the op the outgoing mount request shares): int
// fightMax, int nextArmyLevel, int nextMax, the maze limits of the corps,
// kept in UndergroundMazeMediator; nothing is drawn or sent.
#include "GameMvc/Command/ReplyCommand.h"

class R_CorpsDcMaxCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
