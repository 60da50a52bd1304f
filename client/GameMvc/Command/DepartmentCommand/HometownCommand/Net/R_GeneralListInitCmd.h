#pragma once
// "GENERALLIST_INIT_R" (op 283): the player's roster: int places, int
// count, count general records. Record 0 is the player's own record (read
// into GeneralInfosProxy.selfGeneral, marked isPlayer: the looks of its
// template with it); every kept general gets its position as teamIndex; a
// record whose template the general table lacks is dropped. The list
// replaces the roster and the places the roster's size. The whole body is
// read before anything changes.
#include "GameMvc/Command/ReplyCommand.h"

class R_GeneralListInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
