#pragma once
// "TODAY_NOTICE_SWITCH_ADD_S": the body is a do-not-remind key; it goes to
// the server as a signed 32-bit integer (op TODAY_NOTICE_SWITCH_ADD). A text
// key that does not read as a number is sent as 0.
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/RequestCommand.h"

class S_TodayNoticeSwitchAddCmd : public RequestCommand<PacketConst::TODAY_NOTICE_SWITCH_ADD_S> {
protected:
    void run(const std::variant<int32_t, std::string>& key) override;
};
