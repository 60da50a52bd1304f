#pragma once
// The replies of the welfare window's login-day gifts. Each reads its whole
// body first (a short body changes nothing), then changes GiftProxy, whose
// replaced rows redraw a shown list.
//   "LOGIN_GIFT_INIT_R" (op 1025, pushed): int login day (the gifts before
//     it out of date, the others not yet), int n, n ints of gift ids that
//     are claimed (2);
//   "LOGIN_GIFT_GET_R" (op 1026, the claim reply): int gift id, claimed (2);
//     the badge of tab 1 and "CHECK_GIFT_RECEIVE";
//   "LOGIN_REWARD_STATE_UPDATE_R" (op 1062): int gift id, claimable (3);
//     "CHECK_GIFT_RECEIVE".
#include "GameMvc/Command/ReplyCommand.h"

class R_LoginGiftInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_LoginGiftChangeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_LoginRewardStateUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
