#pragma once
// The pending system rewards on the wire:
//   "ONLINE_GAIN_REWARD_INIT_R" (op 459): int n, n records (int type, UTF
//     text), each offered to the store (type 8 and held types dropped).
//   "ONLINE_GAIN_REWARD_ADD_R" (op 460): int type, UTF text: one reward.
//   "ONLINE_GAIN_REWARD_REMOVE_R" (op 461, the answer to a claim): int
//     type: that reward removed; the strip is laid out again while shown,
//     type 4 starts the free-for-all board's award animation while that
//     board is on the stage.
//   "SYSTEM_REMAIN_SEC_R" (op 463): three ints, the seconds until the next
//     awards, kept as client-clock seconds.
// The countdowns and the claim of type 2 (an occupied island's reward)
// redraw the island map's reward panel while it shows.
// The first three end with "UPDATE_GET_AWARD_BTN_STATE": in the city the
// HUD's pending-reward button shows while its feature (row 7) is open and a
// reward is pending, and counts as open exactly then; elsewhere it hides
// and keeps its open flag.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Command/ReplyCommand.h"

class R_OnlineGetAwardInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_OnlineAwardAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_OnlineAwardRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SystemRemainSecCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class UpdateOnlineAwardBtnStateCmd : public NoteCommand<EventConst::UPDATE_GET_AWARD_BTN_STATE> {
protected:
    void run() override;
};
