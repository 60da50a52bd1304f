#pragma once
// The island packets (bodies little-endian; int 32-bit, bool one byte, UTF
// = uint16 length and UTF-8 bytes; each body is read whole before anything
// changes, so a short body changes nothing):
//   "DEADLY_ISLAND_INIT_R" (op 724): int current id, int free entries, int
//     VIP entries, int n, n x (int island id, UTF occupant, int occupant's
//     general template). The islands are built first when there are none;
//     an entry for an island the table lacks is read past; islands not
//     listed keep their occupant. Then the states, the board's islands and
//     counts, and "UPDATA_LIFE_ISLAND_BTN_STATE".
//   "DEADLY_ISLAND_TIME_UPDATE_R" (op 720): int free entries, int VIP
//     entries; the counts and "UPDATA_LIFE_ISLAND_BTN_STATE".
//   "DEADLY_ISLAND_ID_UPDATE_R" (op 725): int current id; the states.
//   "DEADLY_ISLAND_DEDUCT_NEED_R" (op 729): bool entering uses an entry;
//     which islands react.
//   "DEADLY_ISLAND_CHANGE_HANDS_R" (op 721): bool occupied, int island id
//     [UTF occupant, int template]: the island's occupant and view; when
//     the player gained or lost the island, the shown board's reward panel.
// An occupant whose template the general table lacks keeps the name
// without a figure (one line says so).
#include "GameMvc/Command/ReplyCommand.h"

class R_LifeIslandInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_LifeIslandTimeUpdataCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_LifeIslandCurrentIslandCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_LifeIslandDeductNeedCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_LifeIslandPlayerUpdataCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
