#pragma once
// The military rank packets. Each reads its whole body before it changes
// anything; the rank board is redrawn only while it is on the stage.
//
// "SOLDIER_TITLE_INIT_R" (op 469): int current rank id, int rank count, per
// rank int rank id, bool hasGeneral, int count and count records of byte
// recruitType, byte recruited before (above 0) and a general record. The
// ladder is built (once) and the current rank set; every listed rank's
// hasGeneral and general list are replaced, each general getting its
// militaryId, recruitType and hasRecruit. Reading ends at a general record
// whose template the general catalogue lacks (the ranks read so far are
// kept); a rank id outside the ladder is read and left out.
//
// "SOLDIER_TITLE_ADD_R" (op 470): int rank id, byte recruitType, byte
// recruited before, general record; appended to that rank.
//
// "SOLDIER_TITLE_REMOVE_R" (op 471): int general id; taken off its rank.
//
// "MILITARY_RANK_R" (op 29461): int rank id becomes currentID; the states
// are worked out again and the board scrolls to the current rank.
#include "GameMvc/Command/ReplyCommand.h"

class R_SoldierTitleInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SoldierTitleAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SoldierTitleRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_MilitaryRankCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
