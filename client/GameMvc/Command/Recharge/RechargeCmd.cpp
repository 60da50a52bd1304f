#include "GameMvc/Command/Recharge/RechargeCmd.h"

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.h"

void RechargeCmd::execute(const rt::Notification&) {
    sendNotification(EventConst::SHOW_UI, &GameConst::RECHARGE_CONST);
}
