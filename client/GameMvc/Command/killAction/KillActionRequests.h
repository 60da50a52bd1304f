#pragma once
// The kill action's requests (bodies little-endian; the price of an instant
// kill, op 565, is sent by KillActionProxy::getKillNeedCash):
//   "KILL_ACTION_COPY_JOIN_S" (op 715): int type (0 go into the target's
//     room, 1 instant kill), then int target id;
//   "KILL_ACTION_COPY_PVP_START_S" (op 717): UTF id of the touched player;
//     nothing is sent for an empty id;
//   "KILL_ACTION_COPY_FINAL_AWARD_GET_S" (op 719, the final award's claim):
//     empty; sent when the award animation ends.
#include <string>

#include "GameLogic/Event/KillActionBodies.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_KillActionCopyJoinCmd : public RequestCommand<PacketConst::KILL_ACTION_COPY_JOIN_S> {
protected:
    void run(const KillActionJoin& join) override;
};

class S_KillActionCopyPvPStartCmd : public RequestCommand<PacketConst::KILL_ACTION_COPY_PVP_START_S> {
protected:
    void run(const std::string& playerId) override;
};

class S_KillActionCopyFinalAwardGetCmd : public RequestCommand<PacketConst::KILL_ACTION_COPY_FINAL_AWARD_GET_S> {};
