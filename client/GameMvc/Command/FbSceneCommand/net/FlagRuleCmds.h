#pragma once
// The flag and resource rules of two-side rooms. The server owns every flag
// and every total; these replies write them into the room records and the
// roster and have the room scene and the mini-map redraw.
//
//   "FLAG_STATE_R"         op 28963  int room id, byte state; state 3 also int
//                                    occupant id, UTF occupant name. A room the
//                                    gate list lacks ends the read. States 1 and
//                                    2 (the occupant id for 3) give the owner
//                                    mark: 1 for the own side, else 2; other
//                                    states keep the mark
//   "FLAG_HOLD_R"          op 28964  byte seconds of the hold; in a fight the
//                                    hold is given up at once instead
//   "FLAG_HOLD_S"          op 28964  bool take (true) or give up (false)
//   "CORPS_GATHER_REQUEST_HOLD_FLAG_S" op 563  bool, the same in room type 16
//   "RESOURCE_REFRESH_R"   op 28965  int total, byte side (1: side 1, any other:
//                                    side 2)
//   "CORPS_RESOURCE_UPDATE_R" op 690 two side-resource records (byte side,
//                                    int total)
//   "BATTLE_FIELD_HELP_S"  op 29463  empty: the own side is called for help
#include <cstdint>

#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class RecvPacket;

class S_FlagHoldCmd : public RequestCommand<PacketConst::FLAG_HOLD_S> {};
class S_CorpsGatherRequestHoldFlagCmd : public RequestCommand<PacketConst::CORPS_GATHER_REQUEST_HOLD_FLAG_S> {};

class S_BattleFieldHelpCmd : public RequestCommand<PacketConst::BATTLE_FIELD_HELP_S> {};

class R_UpdataFlagStateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class R_FlagHoldCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class R_ResourceRefreshCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};

class R_ResourceUpdataCmd : public ReplyCommand {
public:
    // One side-resource record into the roster: side 1 to resource1, any
    // other side to resource2.
    static void readResouce(RecvPacket& p);

protected:
    void read(RecvPacket& p) override;
};
