#pragma once
// The junk yard's request and replies. Each reply reads its whole body
// first (a short body changes nothing), stores it in JunkProxy and calls
// the junk panel ("JunkMediator") only once the panel has its view.
//   "JUNK_INIT_S" (op 728): empty; the junk state.
//   "JUNK_INIT_R" (op 728): int free changes, int gathers left, int hand
//     total, int exploit, int award pool, int change price, bool ask before
//     change, int dealt suit, int dealt point, int n, n times (int suit, int
//     point), int m, m times (int object index, int treasure id, int x, int
//     y): the junk objects, placed into a current junk room only;
//   "JUNK_GATHER_R" (op 730): int gathers left, int change price, bool ask
//     before change, int dealt suit, int dealt point, int object index;
//   "JUNK_CHANGE_R" (op 731): int free changes, int change price, bool ask
//     before change, int dealt suit, int dealt point, int award pool;
//   "JUNK_ADD_CARD_R" (op 732): int hand total (0: burst), int exploit;
//   "JUNK_EXCHANGE_R" (op 733): bool paid out.
#include <cstdint>
#include <vector>

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"
#include "VO/TreasureVO.h"

class S_JunkEnterCmd : public RequestCommand<PacketConst::JUNK_INIT_S> {};

class R_JunkInitCmd : public ReplyCommand {
public:
    // A junk object of the wire as the scene places it: x and y times 0.74
    // cut toward zero, a y below 240 raised to 250, opened on arrival.
    static TreasureVOPtr object(int32_t index, int32_t id, int32_t x, int32_t y);

protected:
    void read(RecvPacket& packet) override;
};

class R_JunkGatherCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JunkChangeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JunkAddCardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_JunkExchangeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
