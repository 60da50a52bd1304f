#pragma once
// "CHOOSE_REWARD_BY_JOB_R" (op 496): one boolean, the double reward was
// bought. True: the victory board hides its double-reward button, shows its
// VIP note and counts the first two awards and the item counts up to twice
// their values. False changes nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_ChooseRewardByJobCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
