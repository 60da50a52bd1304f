#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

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

GAME_MEDIATOR(HometownTrainMediator)
