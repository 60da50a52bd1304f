#pragma once
// "RANDOM_NAME_R": one drawn name. While the role-creation screen is
// built, the name is filed under the look of the oldest outstanding
// request, the random button is free again and the name goes into the
// name field; otherwise the reply changes nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_RandomNameCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
