/*
 * Puts the VIP check and the price prompts in front of an action that costs gold. Both functions
 * only send alert requests and return at once; what follows runs later from the callbacks stored
 * in them.
 */
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"

bool PaidActionGate::pass(int32_t needed, const std::string& message) {
    auto generals = rt::find<GeneralInfosProxy>();
    // Without an own general the level counts as 0, so a `needed` of 0 still passes.
    const int32_t vip = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
    if (vip >= needed) return true;
    AlertOptions gate;
    gate.desc = message;
    gate.isMask = true;
    gate.hasNoBtn = true;
    gate.noLableId = int32_t(TEXT_RECHARGE);
    gate.noFun = [] { rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT); };
    rt::Facade::getInstance().send(EventConst::SHOW_ALERT, gate);
    return false;
}

void PaidActionGate::payAndConfirm(int32_t price, const std::string& goldText, std::string question,
                                   size_t confirmIndex, std::function<void()> yes) {
    RechargeAlertRequest gold;
    gold.needed = price;
    gold.message = goldText;
    // The second alert is built only when this runs. The captures are held by value because
    // payAndConfirm() has returned by then.
    gold.action = [question = std::move(question), confirmIndex, yes = std::move(yes)] {
        AlertOptions confirm;
        confirm.desc = question;
        confirm.isMask = true;
        confirm.hasNoBtn = true;
        // The index is not checked here, so callers have to pass a position inside the table.
        confirm.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[confirmIndex];
        confirm.yesFun = yes;
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, confirm);
    };
    rt::Facade::getInstance().send(EventConst::SHOW_RECHARGE_ALERT, gold);
}
