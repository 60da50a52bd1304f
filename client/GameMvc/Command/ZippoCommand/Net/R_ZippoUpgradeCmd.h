#pragma once
// "ZIPPO_UPGREADE_R" (op 1030, 37 bytes): bool levelled, int luck in
// hundredths of a percent, int zippo row id after the attempt, int power,
// six ints mAttack, mDefense, tAttack, tDefense, sAttack, hp. The gains are
// the new stats minus the current zippo's before the reply. Levelled: the
// row of the id becomes the current zippo and the row after it the next.
// The stats, the power and the luck go into the current zippo; then the
// built pages follow: the display page refills (levelled) or refreshes its
// stats and power; after a level-up the fire page takes the new zippo and
// its fight effect is queued; the level-up page plays its effects and
// stops its automatic mode on a level-up.
//
// Before any init reply the row of the id is taken as the current zippo
// (gains against its table stats); an id the table lacks changes nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_ZippoUpgradeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
