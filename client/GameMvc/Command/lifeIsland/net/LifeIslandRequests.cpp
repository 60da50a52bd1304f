/*
 * Takes a wish to enter an island through the sweep check and the price to the enter request. A
 * running sweep stops it with a message, a price of 0 sends it at once, and any other price goes
 * through PaidActionGate, which gets the sending as a callback.
 */
#include "GameMvc/Command/lifeIsland/net/LifeIslandRequests.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "GameMvc/Proxy/lifeIsland/LifeIslandMapProxy.h"
#include "VO/GeneralCore.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

void enter(int32_t id) { sendRequest<PacketConst::DEADLY_ISLAND_ENTER>(id, "S_LifeIslandEnterCmd"); }

int32_t vipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

}  // namespace

// Gives a price only if entering uses an entry, no free ones remain and VIP ones do: with
// remainTimes 0 and vipTimes 2 the cost is looked up for the VIP level and 2, while remainTimes 1
// gives 0.
int32_t S_LifeIslandEnterCmd::entryPrice() {
    auto islands = rt::find<LifeIslandMapProxy>();
    if (!islands || !islands->deductNeed || islands->remainTimes > 0 || islands->vipTimes <= 0) return 0;
    return GameConfigUtild::getLifeIslandCost(vipLevel(), islands->vipTimes);
}

void S_LifeIslandEnterCmd::run(const int32_t& id) {
    if (auto sweep = rt::find<SweepState>("MopupBoardMediator"); sweep && sweep->isRun()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SWEEPING));
        return;
    }
    const int32_t price = entryPrice();
    if (price <= 0) {
        enter(id);
        return;
    }
    const std::string priceText = std::to_string(price);
    // The callback copies id, because run's parameter is a reference that may be gone by the time
    // the player confirms.
    PaidActionGate::payAndConfirm(price, StringTool::replace(ClientText::get(TEXT_GOLD_SHORT), "{x}", priceText),
                                  StringTool::replace(ClientText::get(TEXT_ASK_PAID), "{x}", priceText),
                                  NO_REMINDER_INDEX, [id] { enter(id); });
}

GAME_COMMAND(S_LifeIslandEnterCmd)
GAME_COMMAND(S_LifeIslandBattleStartCmd)
