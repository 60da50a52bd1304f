/*
 * Adds the bag's own parts to the shared grid container: page titles read once and cached, the
 * full-bag badge and two requests. The grid contents and sizes come from ItemGrids, whose page
 * count stays 0 until a size is set.
 */
#include "GameMvc/Proxy/Item/BackpackProxy.h"

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GridUtild.h"

BackpackProxy::BackpackProxy(std::string name)
    : rt::Proxy(std::move(name)), ItemGrids(NAME, PAGE_GRIDS, PAGES, &GridUtild::getBackpackGrids) {}

const std::vector<std::string>& BackpackProxy::titles() {
    // A flag rather than an emptiness test, so the text is split once whatever it yields.
    if (!titlesRead_) {
        titles_ = StringTool::split(ClientText::get(2107), ",");
        titlesRead_ = true;
    }
    return titles_;
}

std::vector<std::string> BackpackProxy::getTitle() {
    const auto& all = titles();
    // Bounded by both the titles and the pages, so a short text cannot run past its end; before a
    // size is set the result is empty.
    const size_t n = std::min(all.size(), static_cast<size_t>(std::max(pageNum(), 0)));
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
}

void BackpackProxy::isFull() {
    MenuPromptChange badge;
    badge.name = "backBtn";
    if (!hasEmptyGrid()) {
        badge.count = -1;
        badge.message = messageStr;
        badge.board = &GameConst::GENERALLISTINFO_CONST;
    }
    // Sent in both cases, because the untouched badge is what hides an earlier one.
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, badge);
}

void BackpackProxy::sendItemFullSelected() { sendRequest<PacketConst::ITEM_FULL_SELECTED>(NAME); }

void BackpackProxy::split(int32_t index, int32_t count, int32_t targetId) {
    sendRequest<PacketConst::ITEM_SPLIT2>(BagSplitRequest{index, count, targetId}, NAME);
}

GAME_PROXY(BackpackProxy)
