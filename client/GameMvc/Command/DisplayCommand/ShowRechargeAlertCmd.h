#pragma once
// "SHOW_RECHARGE_ALERT": an action that costs gold. With enough gold the
// action runs at once; otherwise an alert shows the message with the first
// "{x}" replaced by the amount, and its yes button (caption: client text
// 2703) opens the recharge board.
// The body is a RechargeAlertRequest (DisplayBodies.h).
#include <cstdint>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class ShowRechargeAlertCmd : public NoteCommand<EventConst::SHOW_RECHARGE_ALERT> {
public:
    static constexpr int32_t RECHARGE_CAPTION_ID = 2703;

protected:
    void run(const RechargeAlertRequest& body) override;
};
