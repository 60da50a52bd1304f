#pragma once
// "TODAY_NOTICE_SWITCH_ADD_S": the body is a do-not-remind key; it goes to
// the server as a signed 32-bit integer (op TODAY_NOTICE_SWITCH_ADD). A text
// key that does not read as a number is sent as 0.
#include "rt/mvc/Facade.h"

class S_TodayNoticeSwitchAddCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
