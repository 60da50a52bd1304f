/*
 * Turns three tavern replies into changes of PubProxy and of what is on screen. The two info
 * replies parse through PubProxy::read and store with apply before they touch the board or send
 * events, so whatever reacts finds the new counts. The price reply does not store its price but
 * hands it straight to the board.
 */
#include "GameMvc/Command/pub/PubReplies.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/pub/PubMediator.h"
#include "GameMvc/Proxy/pub/PubProxy.h"
#include "view/main/ActivityItem.h"

void R_PubInfoCmd::read(RecvPacket& packet) {
    const PubProxy::Info info = PubProxy::read(packet);
    auto proxy = rt::find<PubProxy>();
    if (!proxy) return;
    proxy->apply(info);
    auto board = rt::find<PubMediator>();
    if (board && board->hasComponent()) board->update();
    // A board that is built but off the stage is redrawn above and then opened here as well.
    if (!board || !board->hasComponent() || !board->isStage()) {
        UIConstWrapper open(&GameConst::PUB_CONST);
        open.autoRemove = true;
        send(EventConst::SHOW_UI, open);
    }
    send(EventConst::ACTIVITY_COUNT_CHANGE);
    auto hall = rt::find<TopMediator>();
    // The two counts are added in 64 bits and clamped, so large values cannot overflow: 2 charged
    // and 3 free give 5, a negative sum gives 0.
    if (hall && hall->hasComponent() && hall->pubBtn)
        hall->pubBtn->showCount(int(std::clamp<int64_t>(int64_t(proxy->chargeCount) + proxy->freeCount, 0, INT32_MAX)),
                                COUNT_TEXT);
}

void R_PubVipUpCmd::read(RecvPacket& packet) {
    const PubProxy::Info info = PubProxy::read(packet);
    auto proxy = rt::find<PubProxy>();
    if (!proxy) return;
    proxy->apply(info);
    auto board = rt::find<PubMediator>();
    if (board && board->hasComponent() && board->isStage()) board->update();
    send(EventConst::ACTIVITY_COUNT_CHANGE);
    send(EventConst::UPDATE_PUB_BTN_STATE, true);
}

void R_PubNeedCashCmd::read(RecvPacket& packet) {
    const int32_t price = packet.readInt();
    auto board = rt::find<PubMediator>();
    if (board && board->isStage()) board->setCostText(std::to_string(price));
    auto proxy = rt::find<PubProxy>();
    // The flag is cleared once the question is asked, so a later price reply does not repeat it;
    // without a built board it stays set.
    if (proxy && proxy->needShowAlert && board && board->hasComponent()) {
        board->showNeedMoneyTip();
        proxy->needShowAlert = false;
    }
}

GAME_COMMAND(R_PubInfoCmd)
GAME_COMMAND(R_PubVipUpCmd)
GAME_COMMAND(R_PubNeedCashCmd)
