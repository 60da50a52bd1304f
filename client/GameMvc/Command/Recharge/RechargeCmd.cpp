#include "GameMvc/Command/Recharge/RechargeCmd.h"

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"

void RechargeCmd::execute(const rt::Notification&) {
    sendNotification(EventConst::SHOW_UI, &GameConst::RECHARGE_CONST);
}

GAME_CLASS_FACTORIES(RechargeCmd) { factories.command<RechargeCmd>("RechargeCmd"); }
