#pragma once
// The combat power pushes. Each reads its whole body before it stores
// anything, so a short body changes nothing. Integers are 32-bit signed
// little-endian, a bool one byte (non-zero is true).
//
// "SHOW_FORCEVALUE_R" (op 482), the whole tree, 317 + 4 n bytes: bool
// silent, 19 records of int type, int value, int level, int upperType, int
// total, int grade, int n, n improvable types. The tree is built anew from
// "config/forcevaluecfg.txt" (a type without a row is dropped after the
// table's notice), every improvable type held at any depth is marked, the
// board is flagged (and redrawn while on the stage) and, unless silent, the
// player panel shows the total.
//
// "UPDATE_FORCEVALUE_R" (op 483), in place, 16 + 12 n + 4 m bytes: int n,
// n entries of int type, int value, int level (a type the tree does not
// hold is skipped), int total, int grade, int m, m improvable types. The
// improvable flag of every top-level category and of its direct children
// becomes whether its type is listed; the expanded state stays. The board
// as above, and the player panel always shows the total.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/forceValue/ForceValueVO.h"

class R_ShowForceValueCmd : public ReplyCommand {
public:
    static constexpr int CATEGORIES = 19;
    // One category record: a fresh record of its type's row with value,
    // level and upperType set; null when the table has no such row.
    static ForceValueVOPtr readForceValue(RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;
};

class R_UpdateForceValueCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// The board is stale; redrawn at once while it is on the stage.
namespace ForceValueBoard {
void changed();
}
