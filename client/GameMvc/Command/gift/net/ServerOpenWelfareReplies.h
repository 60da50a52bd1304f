#pragma once
// The cumulative-recharge gifts: the claim request and the replies. Each
// reply reads its whole body first (a short body changes nothing).
//   "SERVER_OPEN_WELFARE_GAIN_S" (tier id): op 456 with the id as an int;
//   "SERVER_OPEN_WELFARE_INIT_R" (op 455, pushed): int cumulative recharge,
//     int n, n ints of claimed tier ids: every tier is 0 below its
//     threshold, else 1, then the listed ones 2 (unknown ids skipped);
//     "CHECK_GIFT_RECEIVE";
//   "SERVER_OPEN_WELFARE_UPDATE_R" (op 457): int cumulative recharge; the
//     tiers below 2 are evaluated again; the recharge tab redrawn;
//     "CHECK_GIFT_RECEIVE";
//   "SERVER_OPEN_WELFARE_GAIN_R" (op 456, the claim reply): int tier id,
//     claimed (2); the recharge tab redrawn with its badge;
//     "CHECK_GIFT_RECEIVE"; with every tier claimed the window hides the
//     tab; tier 2 also refreshes the VIP-trial button and closes the
//     become-VIP board.
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ServerOpenWelfareGainCmd : public RequestCommand<PacketConst::SERVER_OPEN_WELFARE_GAIN_S> {};

class R_ServerOpenWelfareInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ServerOpenWelfareUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ServerOpenWelfareGainCmd : public ReplyCommand {
public:
    // The tier whose claim also ends the become-VIP offer.
    static constexpr int32_t VIP_TIER = 2;
    static constexpr const char* TURN_INTO_VIP = "TurnIntoVipMediator";

protected:
    void read(RecvPacket& packet) override;
};
