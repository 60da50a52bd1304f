#pragma once
// "REBIRTH_HERE_R" (op 529): one boolean, the revive worked. False, or a
// commander who is not dead (state 99), changes nothing and the defeat
// board stays. On a field the commander walks again (arrow keys on, state
// 0) and gates of area above 0 and kind 1 or 5 show the back-to-city and
// fight-report buttons; in a dungeon room the commander goes back to the
// room's start point. Then the defeat board lifts the grey and closes.
#include "GameMvc/Command/ReplyCommand.h"

class R_REBIRTH_HERE_Cmd : public ReplyCommand {
public:
    static constexpr int32_t TOP_RIGHT_BACK_AND_REPORT = 2;

protected:
    void read(RecvPacket& packet) override;
};
