#pragma once
// "UPDATE_PART_OTHER_R" (op 262): one value of another player changes:
// byte kind, UTF index, then by kind 1 short level, 2 byte VIP level, 3 byte
// equipment effect, 4 int template id (new looks), 5 UTF corps, 6 int
// mount id, 7 bool resting, 8 bool cross-fire. The record (table, else
// queue) takes it and, while the city is active, the player's figure
// shows it. A player without a record, or a kind outside 1 to 8, changes
// nothing (the rest of the body is left unread). A template id of kind 4
// that the general table lacks leaves the looks as they are.
#include "GameMvc/Command/ReplyCommand.h"

class R_UpdataPartOtherCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
