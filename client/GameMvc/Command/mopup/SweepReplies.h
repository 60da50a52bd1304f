#pragma once
// The sweep's replies. Each reads its whole body first (a short body
// changes nothing) and then moves the state of the sweep board's mediator
// ("MopupBoardMediator"); without that mediator a reply is read and
// dropped.
//   "AUTOHANGUP_START_R" (op 473): int type; when type is not 1, int room id
//     and int finish-now price (the room's name from the gate room table,
//     "" when the room is missing);
//   "AUTOHANGUP_INFO_UPDATE_R" (op 477): byte type, the reward record of the
//     run, the reward record of the sweep so far; when type is not 1: bool
//     more, and when more, int next room id and int finish-now price;
//   "AUTOHANGUP_CANCEL_R" (op 475) and "AUTOHANGUP_GAIN_REWARD_R" (op 478):
//     the body is not read;
//   "AUTOHANGUP_REWARD_INIT_R" (op 479, at login): the reward record of the
//     rewards still waiting, kept as the sweep's totals and nothing else;
//   "AUTOHANGUP_INFO_BEFORE_BEGIN_R" (op 476): int estimated seconds of a
//     fortress map sweep.
#include <vector>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/RewardVo.h"
#include "rt/core/Limits.h"

class R_AutoHangUpStartCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_AutoHangUpInfoUpdateCmd : public ReplyCommand {
public:
    // Item entries one reward record keeps; the ones after it are read and
    // dropped.
    static inline rt::Limit itemLimit{"sweep.maxRewardItems", 256};

    // A reward record: int money, int experience, int n, then n times (int
    // item id, int count). Money becomes a reward of type 1 (client text
    // 1001), experience one of type 10 (client text 1000), each item one of
    // type 7; an entry whose count is 0 or less is read and dropped. The
    // order is money, experience, then the items in wire order. A short
    // record throws PacketUnderflow.
    static std::vector<RewardVo> readReward(RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;
};

class R_AutoHangUpCancelCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_AutoHangUpGainRewardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_AutoHangUpRewardInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_AutoHangUpInfoBeforeBeginCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
