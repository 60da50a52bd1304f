#pragma once
// "OPEN_SDK_RECHARGE_EVENT", body a recharge package: hands the package to
// the channel SDK wrapper (GameConst::skd), which opens the channel's
// payment screen for its RMB. Nothing waits for the payment: gold, paid
// gold and the VIP level come back in the pushed player values. Without a
// wrapper one line says so and nothing opens.
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/recharge/RechargePackageVO.h"

class OpenSkdRechargeUICmd : public NoteCommand<EventConst::OPEN_SDK_RECHARGE_EVENT> {
protected:
    void run(const RechargePackageVO& package) override;
};
