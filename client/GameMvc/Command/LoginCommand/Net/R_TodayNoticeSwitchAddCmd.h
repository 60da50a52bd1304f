#pragma once
// "TODAY_NOTICE_SWITCH_ADD_R": the notices switched off for today, as a text
// of one "0" or "1" per notice index; the alerts' switched-off list
// (Alert::notPointArr) becomes the positions (from 0) that hold "1", in
// ascending order. An empty text, or a body with no bytes at all (an empty
// text is written as nothing), empties the list.
#include "GameMvc/Command/ReplyCommand.h"

class R_TodayNoticeSwitchAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
