#pragma once
// "MALL_LIMITED_INFO_R" (op 498), the limited goods: byte kind, short n,
// then n entries of the kind: 1 replace all, 2 add, 4 update (goods
// records: int goods id, int item id, byte limited type, int limited
// parameter, int limited parameter 1, byte currency, int price), 3 remove
// (UTF decimal goods ids; another text names none), 5 remaining counts (int goods id, int units
// left). A record of an unknown item is read and dropped; another kind
// changes nothing. The whole body is read before anything changes; then,
// while the limited tab is the one listed, it is listed again.
#include "GameMvc/Command/ReplyCommand.h"

class R_MallLimitedInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
