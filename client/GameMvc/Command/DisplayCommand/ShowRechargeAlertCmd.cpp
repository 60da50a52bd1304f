#include "GameMvc/Command/DisplayCommand/ShowRechargeAlertCmd.h"

#include "GameLogic/GameConst/EventConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/general/GeneralInfosProxy.h"
#include "rt/core/Trace.h"
#include "GameLogic/Event/AlertOptions.h"

void ShowRechargeAlertCmd::execute(const rt::Notification& note) {
    const auto* body = note.bodyAs<RechargeAlertRequest>();
    if (!body) {
        rt::trace("ShowRechargeAlertCmd: the body is not a recharge request; nothing happens");
        return;
    }
    auto generals = facade().retrieve<GeneralInfosProxy>(GeneralInfosProxy::NAME);
    if (!generals) {
        rt::trace("ShowRechargeAlertCmd: no GeneralInfosProxy; the player's gold is unknown");
        return;
    }
    if (generals->selfGeneral()->gold >= body->needed) {
        if (body->action) body->action();
        return;
    }
    std::string message = body->message;
    if (auto at = message.find("{x}"); at != std::string::npos) message.replace(at, 3, std::to_string(body->needed));
    AlertOptions options;
    options.desc = message;
    options.isMask = true;
    options.hasNoBtn = true;
    options.yesLableId = RECHARGE_CAPTION_ID;
    options.yesFun = [] { rt::Facade::getInstance().sendNotification(EventConst::RECHARGE_EVENT); };
    sendNotification(EventConst::SHOW_ALERT, options);
}

GAME_CLASS_FACTORIES(ShowRechargeAlertCmd) { factories.command<ShowRechargeAlertCmd>("ShowRechargeAlertCmd"); }
