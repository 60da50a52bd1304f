#pragma once
// "ZIPPO_INIT_R" (op 1031, pushed by the server; 14 bytes): int luck in
// hundredths of a percent, int zippo row id, short fire actions left, int
// power. The row becomes the current zippo (with the luck and the power;
// its six stats stay the table's until an upgrade reply) and the row after
// it the next one; then the fire page (when built) gets the count and
// re-arms, the level-up page (when built) gets both levels, and the
// activity hall's zippo entry shows its red dot while fire actions are
// left. An id the zippo table lacks changes nothing.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_ZippoInitCmd : public ReplyCommand {
public:
    // The red dot of the hall's zippo entry, once the hall exists.
    static void hallDot(int32_t fireTime);

protected:
    void read(RecvPacket& packet) override;
};
