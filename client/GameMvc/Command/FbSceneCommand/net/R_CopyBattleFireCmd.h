#pragma once
// "COPY_BATTLE_FIRE_R" (op 28936): the script of a fight in a dungeon
// room, first variant. Once it has been read whole: a live fight, the seat
// points centred on the stage ("FIGHT_POINT") and "SHOW_UI" of the fight
// screen with the follow-up "FIGHT_INIT". A short body stores nothing and
// opens no screen.
#include "GameMvc/Command/ReplyCommand.h"

class R_CopyBattleFireCmd : public ReplyCommand {
protected:
    void read(RecvPacket& body) override;
};
