#pragma once
// "FIGHT_R" (op 769): the script of a fight outside dungeon rooms (a field
// fight, or an arena challenge with its background 1 to 3), first variant.
// Once it has been read whole: a live fight, "SHOW_UI" of the fight screen
// with the follow-up "FIGHT_INIT", and arrow-key walking off
// ("ALLOW_KEY_MOVE_ROLE" false). The field scene sent its seat points
// before it asked for the fight. A short body stores nothing and opens no
// screen.
#include "GameMvc/Command/ReplyCommand.h"

class R_StartFightCmd : public ReplyCommand {
public:
    // Reads a script of the first variant from the body's position into
    // FightProxy (see LiveFight::readScript); the report replays call it
    // after their own header.
    static bool readFightPacket(RecvPacket& body);

protected:
    void read(RecvPacket& body) override;
};
