#pragma once
// "BATTLE_FIELD_HELP_R" (op 29463): UTF caller's role key, int room id. The
// caller's own call locks the room's call-for-help button for 10 s
// (lockCall, when the button is built); for any caller the mini-map, when it
// has its skin, glows the room's cell.
#include "GameMvc/Command/ReplyCommand.h"

class R_BattleFieldHelpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};
