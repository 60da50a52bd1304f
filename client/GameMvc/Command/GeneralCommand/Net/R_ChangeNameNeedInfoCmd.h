#pragma once
// "CHANGE_NAME_NEED_INFO_R" (op 364): int price kind, int price, int second
// kind, int second price, handed to the rename board while it has its
// view (dropped otherwise).
#include "GameMvc/Command/ReplyCommand.h"

class R_ChangeNameNeedInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
