#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"

#include <functional>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/TrainXmlUtild.h"

namespace {
std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

std::string priceLine(int32_t amount, uint32_t currency) {
    return StringTool::replace(
        StringTool::replace(text(HometownTrainMediator::TEXT_PRICE), "{xx}", std::to_string(amount)), "{yy}",
        text(currency));
}
}  // namespace

HometownTrainMediator::FlyOverTip HometownTrainMediator::flyOverTip(int32_t remain, std::array<int32_t, 2> need,
                                                                    int32_t tickets) {
    FlyOverTip out;
    out.tip = StringTool::replace(text(TEXT_LEFT), "{xx}", std::to_string(remain));
    out.enable = remain > 0;
    if (!out.enable) return out;
    const auto [ticketPrice, goldPrice] = need;
    if (ticketPrice > 0 && tickets >= ticketPrice) {
        out.tip += "\n" + priceLine(ticketPrice, TEXT_TICKET);
        out.cost = Cost{TICKET_KIND, ticketPrice};
    } else if (goldPrice > 0) {
        out.tip += "\n" + priceLine(goldPrice, TEXT_GOLD);
        out.cost = Cost{GOLD_KIND, goldPrice};
    } else if (ticketPrice <= 0 && goldPrice <= 0) {
        out.tip += "\n" + text(TEXT_FREE);
        out.cost = Cost{GOLD_KIND, 0};
    }
    return out;
}

HometownTrainMediator::FlyOverTip HometownTrainMediator::flyOverTip() {
    auto home = rt::find<HometownProxy>();
    auto generals = rt::find<GeneralInfosProxy>();
    const int32_t tickets = generals && generals->selfGeneral() ? generals->selfGeneral()->ticket : 0;
    return home ? flyOverTip(home->remainFOT, home->FOTneed, tickets) : flyOverTip(0, {0, 0}, tickets);
}

std::string HometownTrainMediator::rowTip(const FlyOverTip& tip, int32_t vipLevel) {
    if (tip.enable || vipLevel >= TOP_VIP) return tip.tip;
    const int32_t more =
        GameConfigUtild::getTrainFlyOverCount(vipLevel + 1) - GameConfigUtild::getTrainFlyOverCount(vipLevel);
    std::string line = StringTool::replace(text(TEXT_MORE_VIP), "{x}", std::to_string(vipLevel + 1));
    return tip.tip + "\n" + StringTool::replace(line, "{y}", std::to_string(more));
}

HometownTrainMediator::BoxState HometownTrainMediator::flyOverBoxState(int32_t vipLevel) {
    if (vipLevel < GameConfigUtild::teamFlyOverVisibleLv()) return BoxState::Hidden;
    if (vipLevel < GameConfigUtild::teamFlyOverLv()) return BoxState::Disabled;
    return BoxState::Enabled;
}

std::string HometownTrainMediator::flyOverBoxTip(int32_t vipLevel) {
    if (flyOverBoxState(vipLevel) != BoxState::Disabled) return "";
    return StringTool::replace(text(TEXT_BOX_VIP), "{x}", std::to_string(GameConfigUtild::teamFlyOverLv()));
}

namespace {
// Asks for `gold` with that recharge text; when the player holds it, a masked
// alert with a cancel button confirms `confirm`, which runs `request`.
void askGold(int32_t gold, uint32_t rechargeText, std::string confirm, std::function<void()> request) {
    RechargeAlertRequest recharge;
    recharge.needed = gold;
    recharge.message = InfoXmlUtild::getClientInfo(rechargeText);
    recharge.action = [confirm = std::move(confirm), request = std::move(request)] {
        AlertOptions alert;
        alert.desc = confirm;
        alert.isMask = true;
        alert.hasNoBtn = true;
        alert.yesFun = request;
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, alert);
    };
    rt::Facade::getInstance().send(EventConst::SHOW_RECHARGE_ALERT, recharge);
}
}  // namespace

std::string HometownTrainMediator::qualityName(uint32_t quality) {
    const auto names = StringTool::split(text(TEXT_QUALITIES), ",");
    return quality < names.size() ? names[quality] : "";
}

void HometownTrainMediator::openSeatTap(const TrainVO& seat) {
    auto home = rt::find<HometownProxy>();
    if (!home || seat.quality != 0 || seat.isLock) return;
    const int32_t gold = home->nextTrainLableGold;
    askGold(gold, TEXT_OPEN_RECHARGE, StringTool::replace(text(TEXT_OPEN_CONFIRM), "{xx}", std::to_string(gold)), [] {
        if (auto h = rt::find<HometownProxy>()) h->addTrainPosition();
    });
}

void HometownTrainMediator::levelUpTap(const TrainVO& seat) {
    auto home = rt::find<HometownProxy>();
    if (!home || seat.quality == 0) return;
    const int32_t index = seat.seatIndex;
    auto raise = [index] {
        if (auto h = rt::find<HometownProxy>()) h->levelUpTrain(index);
    };
    const TrainVOPtr next = seat.itemID > 0 ? TrainXmlUtild::createTrainByQuality(seat.quality + 1) : nullptr;
    if (!next) {
        raise();
        return;
    }
    std::string confirm = StringTool::replace(text(TEXT_RAISE_CONFIRM), "{xx}", qualityName(seat.quality));
    confirm = StringTool::replace(confirm, "{yy}", std::to_string(seat.itemID));
    confirm = StringTool::replace(confirm, "{zz}", std::to_string(next->times));
    askGold(seat.itemID, TEXT_RAISE_RECHARGE, std::move(confirm), raise);
}

void HometownTrainMediator::quickTap(const TrainVO& seat) {
    if (seat.quality == 0) return;
    if (auto home = rt::find<HometownProxy>()) home->getExp(seat.seatIndex, flyOverTicked ? MODE_TWO : MODE_ONE);
}

GAME_MEDIATOR(HometownTrainMediator)
