#pragma once
// The equipment packets: a general of the player puts a piece on or takes
// one off. Owner kind 1 is a general of the roster (found in the roster,
// else among the fighting generals), any other kind a general of the
// hometown list (HometownProxy). A general the client does not hold
// changes nothing.
#include "GameMvc/Command/ReplyCommand.h"
#include "VO/GearLimits.h"
#include "rt/core/Limits.h"

// Op 327: byte owner kind, int general id, short bag grid (-1: the record
// follows), byte slot, the record when the grid is -1. A piece from the bag
// stays in the bag until the server removes it there. A piece of a number
// the general wears already replaces that record. Sends
// "GENERAL_EQUIPINFO_CHANGE".
class R_EquipmentAddCmd : public ReplyCommand {
public:
    // The worn pieces of one general, bounded: the packets append to them.
    static inline rt::Limit& equipLimit = gearlimits::equipLimit;
    static inline rt::LimitNotice equipNotice;  // one line a flood

protected:
    void read(RecvPacket& packet) override;
};

// Op 328: byte owner kind, int general id, short slot: the first piece of
// that slot comes off (it does not go into the bag here). Sends
// "GENERAL_EQUIPINFO_REMOVE".
class R_EquipmentRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
