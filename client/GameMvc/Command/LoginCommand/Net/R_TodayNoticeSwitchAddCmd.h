#pragma once
// "TODAY_NOTICE_SWITCH_ADD_R": the server's do-not-remind flags, one "0" or
// "1" per key; the alerts' switched-off list becomes the positions (from 0)
// that hold "1".
#include "GameMvc/Command/ReplyCommand.h"

class R_TodayNoticeSwitchAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
