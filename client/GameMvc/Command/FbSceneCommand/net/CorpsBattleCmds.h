#pragma once
// The corps battle of room type 5: joining, the waiting room's countdown, the
// start, and carrying resources between the two sides' points.
//
// Requests (all empty):
//   "CORPS_BATTLE_JOIN_S"       op 550  the board's enter button, NPCs and tasks
//   "CORPS_RESOURCE_COLLECT_S"  op 688  the own role reached the other side's point
//   "CORPS_RESOURCE_HAND_IN_S"  op 689  the own role reached its own side's point
//
// Replies (each body is read whole first; a short one changes nothing):
// - CORPS_READY_ROOM_WAIT_TART_TIME_SEC_R (op 694): short seconds until the
//   start; waitStartTime = trunc(seconds + run clock), shown at once in the
//   room scene, and the scene's one-second refresh of it restarts always.
// - CORPS_BATTLE_INIT_R (op 691): short seconds left, then two side records
//   (byte side, int total): the battle runs; the wait countdown leaves, the
//   end-time bar and the goal show in the room scene, and the bar's
//   one-second refresh restarts always.
// - CORPS_RESOURCE_COLLECT_R (op 688): UTF player key, short carried amount:
//   the roster member's resource and, in the room scene, the caption of that
//   player's role (text 852 with the amount, or empty for 0).
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsBattleJoinCmd : public RequestCommand<PacketConst::CORPS_BATTLE_JOIN_S> {};
class S_CorpsResourceCollectCmd : public RequestCommand<PacketConst::CORPS_RESOURCE_COLLECT_S> {};
class S_CorpsResourceHandInCmd : public RequestCommand<PacketConst::CORPS_RESOURCE_HAND_IN_S> {};

class R_CorpsReadyRoomWaitStartTimeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBattleInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsResourceCollectCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
