#pragma once
// The sweep's requests. The sweep board sends them; the server answers
// with the replies of SweepReplies.h.
//   "AUTOHANGUP_START_S" [type, id, count] (op 473): int type, int id (type
//     1 the gate id, type 2 the fortress map index), int count; a body of
//     fewer than three numbers sends nothing;
//   "AUTOHANGUP_SEC_END_S" (op 474, finish now), "AUTOHANGUP_CANCEL_S"
//     (op 475) and "AUTOHANGUP_GAIN_REWARD_S" (op 478, collect): empty;
//   "AUTOHANGUP_INFO_BEFORE_BEGIN_S" (op 476): int fortress map index, the
//     estimate of a fortress map sweep (the sweep board keeps the index).
#include <cstdint>
#include <vector>

#include "GameLogic/GameConst/packet_ops/WorldMap.h"
#include "GameMvc/Command/RequestCommand.h"

class S_AutoHangUpStartCmd : public RequestCommand<PacketConst::AUTOHANGUP_START_S> {
protected:
    void run(const std::vector<int32_t>& body) override;
};

class S_AutoHangUpSecEndCmd : public RequestCommand<PacketConst::AUTOHANGUP_SEC_END_S> {};

class S_AutoHangUpCancelCmd : public RequestCommand<PacketConst::AUTOHANGUP_CANCEL_S> {};

class S_AutoHangUpInfoBeforeBeginCmd : public RequestCommand<PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S> {};

class S_AutoHangUpGainRewardCmd : public RequestCommand<PacketConst::AUTOHANGUP_GAIN_REWARD_S> {};
