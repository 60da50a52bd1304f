#pragma once
// "RECHARGE_EVENT": opens the recharge board.
#include "rt/mvc/Facade.h"

class RechargeCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
