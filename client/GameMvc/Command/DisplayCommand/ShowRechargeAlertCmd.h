#pragma once
// "SHOW_RECHARGE_ALERT": an action that costs gold. With enough gold the
// action runs at once; otherwise an alert shows the message with the first
// "{x}" replaced by the amount, and its yes button (caption: client text
// 2703) opens the recharge board.
#include <cstdint>
#include <functional>
#include <string>

#include "rt/mvc/Facade.h"

// The body: the gold needed, the message holding "{x}", the action to run
// when the gold suffices (may be empty).
struct RechargeAlertRequest {
    int32_t needed = 0;
    std::string message;
    std::function<void()> action;
};

class ShowRechargeAlertCmd : public rt::Command {
public:
    static constexpr int32_t RECHARGE_CAPTION_ID = 2703;
    void execute(const rt::Notification& note) override;
};
