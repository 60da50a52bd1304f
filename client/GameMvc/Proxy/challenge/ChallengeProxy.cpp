/*
 * Prices the clearing of the arena cool-down and asks the player about it. askClearCd() takes the
 * price from clearCost(), which builds on clearSteps(), compares it with the own player's gold and
 * sends one of two alerts. The proxy's own state is only read; a yes sends a further notification.
 */
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"

#include <algorithm>
#include <limits>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/PlayerValues.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

ChallengeProxy::ChallengeProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

int32_t ChallengeProxy::clearSteps(int64_t now) const {
    const int64_t left = std::max<int64_t>(1, int64_t(challengeCd) - now);
    if (clearTimeBasc <= 0) return 1;
    // Adding clearTimeBasc - 1 rounds up: with a step of 60, 300 seconds left give 359 / 60 = 5
    // steps, and 301 give 360 / 60 = 6.
    return int32_t((left + clearTimeBasc - 1) / clearTimeBasc);
}

int32_t ChallengeProxy::clearCost(int64_t now) const {
    // Multiplied in 64 bits, so a large price reaches the cap below instead of overflowing.
    const int64_t cost = int64_t(clearSteps(now)) * clearCdGold;
    return int32_t(std::min<int64_t>(cost, std::numeric_limits<int32_t>::max()));
}

ChallengeProxy::ClearAsked ChallengeProxy::askClearCd() {
    // Only a negative price means clearing is not offered; a price of 0 still asks, and any gold
    // of 0 or more covers it.
    if (clearCdGold < 0) return ClearAsked::None;
    const int32_t cost = clearCost(nowSeconds());
    auto generals = rt::find<GeneralInfosProxy>();
    // Without the own general the gold counts as 0, so any positive price leads to the recharge
    // offer.
    const int32_t gold = generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).gold : 0;
    AlertOptions ask;
    ask.isMask = true;
    ask.hasNoBtn = true;
    if (gold >= cost) {
        ask.desc = StringTool::replace(ClientText::get(TEXT_CLEAR_ASK), "{x}", std::to_string(cost));
        ask.targetBtn = CLEAR_KEY;
        // Captures nothing and goes through the facade, so the answer does not depend on this
        // proxy. It carries only the cool-down type, not the price shown.
        ask.yesFun = [] { rt::Facade::getInstance().send(PacketConst::CD_CLEAR_S, CD_TYPE); };
        send(EventConst::SHOW_ALERT, ask);
        return ClearAsked::Confirm;
    }
    ask.id = TEXT_CLEAR_SHORT;
    ask.yesLableId = TEXT_RECHARGE;
    ask.yesFun = [] { rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT); };
    send(EventConst::SHOW_ALERT, ask);
    return ClearAsked::Recharge;
}

GAME_PROXY(ChallengeProxy)
