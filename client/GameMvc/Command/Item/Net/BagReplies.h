#pragma once
// The bag packets: each reads its whole body first and then changes the
// bag (BackpackProxy), tells the owned-count listeners and, once the bag
// panel has been built, its cells of the shown page. Only container 1 (the
// bag) changes anything; other containers are read and left alone. A grid
// the bag does not hold changes nothing further. A record whose id no table
// of its kind holds is read past; one that cannot be measured ends the
// packet (what was read before it is applied).
#include "GameMvc/Command/ReplyCommand.h"

// Op 307: int bag size, short n, n x (record, short grid). The bag is
// replaced by the listed records, its size set, the badge and the panel's
// page figures told.
class R_BagInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// Op 296: record, byte container, short grid, byte effect kind.
class R_ItemAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// Op 297: byte container, short grid.
class R_ItemRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// Op 304: byte container, short grid, short new stack, byte effect kind.
class R_ItemUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// Op 305: byte container, short n, n x (int instance number, short stack):
// the bag in its new order; the panel redraws its page.
class R_ItemPackupCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// Op 306: byte container, short from grid, short to grid; the two entries
// change places.
class R_ItemMoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// Op 422: short n, n x short grid: the grids sold.
class R_SaleAllRubbishEqCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
