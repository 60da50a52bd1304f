#pragma once
// "COPY_PVP_R" (op 28953): the script of a player-against-player fight in
// a dungeon room, second variant. Once it has been read whole: a live
// fight, the seat points centred on the stage ("FIGHT_POINT") and
// "SHOW_UI" of the fight screen with the follow-up "FIGHT_INIT". A short
// body stores nothing and opens no screen.
#include "GameMvc/Command/ReplyCommand.h"

class R_CopyPVPCmd : public ReplyCommand {
public:
    // Reads a script of the second variant from the body's position into
    // FightProxy (see LiveFight::readScript); the report replays call it
    // after their own header.
    static bool readFightPacket(RecvPacket& body);

protected:
    void read(RecvPacket& body) override;
};
