#pragma once
// The hero gifts on the wire (the claim, op 1076 out, is
// SignInRegisterProxy::getSignGeneralAward):
//   op 1075 in "GENERAL_REWARD_STATE_UPDATE_R": int gift index 0-2, now
//              claimable (canGain1-3); the panel on the screen enables that
//              gift's button unless the gift is taken.
//   op 1076 in "GENERAL_REWARD_GAIN_R": int gift index 0-2, now taken
//              (hasGain1-3); the panel on the screen refreshes; with the
//              first-recharge award and all three gifts claimable and
//              taken, the HUD's first-recharge button hides and closes.
// An index outside 0-2 changes nothing (one line).
#include "GameMvc/Command/ReplyCommand.h"

class R_GeneralRewardStateUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_GeneralRewardGainCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
