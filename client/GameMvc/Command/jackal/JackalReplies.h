#pragma once
// The fortress replies (bodies little-endian, int 32-bit, bool one byte;
// each read whole before anything changes, so a short body changes
// nothing):
//   "FORTRESS_OPENL_PANEL_R" (op 759) and "FORTRESS_UPDATE_VIP_UP_R" (op
//     760): the full state: int paid resets used, int free resets left, int
//     paid resets left, int n, n x (int map id, unused; int floors cleared,
//     -1 the map cleared; int floors; bool sweep allowed; int pass-now
//     cost), int highest open map, bool icon hidden. The maps are rebuilt
//     from the fortress table and the entries given to them by position
//     (entries past the table are dropped). 759 opens the board unless the
//     icon is hidden (then only the entry button's state is sent); 760
//     sends the entry button's state with "not hidden" and redraws a shown
//     board.
//   "FORTRESS_UATE_ONE_R" (op 762): int used, int free, int paid, int map
//     index, int floors cleared, int floors, bool sweep allowed, int
//     pass-now cost, int highest open map, bool icon hidden; a map index
//     outside the list leaves the maps alone.
//   "FORTRESS_RESET_R" (op 567): int map index, int used, int free, int
//     paid; that map's floors cleared go back to 0.
//   "FORTRESS_CURRENT_GAIN_R" (op 568): int experience, int books of the
//     run, for the floor HUD.
//   "FORTRESS_PASS_PANEL_R" (op 566): bool bonus, int bonus amount only
//     when set, int item id, int item count, int amount; the pass board
//     shows them, then the room's auto fight stops.
//   "FORTRESS_GET_PASS_COST_R" (op 767): int cost in gold; the gold check
//     (client text 9917), the confirmation (9910, no-reminder key 6), then
//     the pass of the board's chosen map (op 763).
//   "JACKAL_AUTO_HANG_UP_R" (op 764): bool allowed: the auto-fight board,
//     or client text 9911.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_JackalInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JackalVipLevelUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JackalUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JackalRestCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JackalAwardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JackalPassPanelCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JackalSecPassCostCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_GOLD_SHORT = 9917, ASK_PASS = 9910;
    static constexpr size_t PASS_REMINDER = 5;  // GameConst::ALERT_NOT_POINT_INDEX[5]: key 6

protected:
    void read(RecvPacket& packet) override;
};

class R_JackalAutoHangUpCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_REFUSED = 9911;

protected:
    void read(RecvPacket& packet) override;
};
