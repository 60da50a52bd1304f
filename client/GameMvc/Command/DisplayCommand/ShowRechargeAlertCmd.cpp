/*
 * Gates an action by the player's gold: the action runs inside this call when the gold covers the
 * cost, and otherwise the request becomes a SHOW_ALERT whose yes button sends the recharge
 * notification.
 */
#include "GameMvc/Command/DisplayCommand/ShowRechargeAlertCmd.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"

void ShowRechargeAlertCmd::run(const RechargeAlertRequest& body) {
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) {
        rt::trace("ShowRechargeAlertCmd: no GeneralInfosProxy; the player's gold is unknown");
        return;
    }
    // Equality passes: with needed at 50, a player holding 50 gold runs the action and one holding
    // 49 gets the alert.
    if (valuesOf(*generals->selfGeneral()).gold >= body.needed) {
        if (body.action) body.action();
        return;
    }
    std::string message = body.message;
    // A message without the mark goes to the alert unchanged.
    if (auto at = message.find("{x}"); at != std::string::npos) message.replace(at, 3, std::to_string(body.needed));
    AlertOptions options;
    options.desc = message;
    options.isMask = true;
    options.hasNoBtn = true;
    options.yesLableId = RECHARGE_CAPTION_ID;
    options.yesFun = [] { rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT); };
    send(EventConst::SHOW_ALERT, options);
}

GAME_COMMAND(ShowRechargeAlertCmd)
