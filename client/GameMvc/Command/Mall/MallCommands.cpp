/*
 * Connects the mall and store events to their proxies and boards: listings and search results are
 * fetched from a proxy and handed to a board, while purchases go through the buy dialog or a
 * caller's callback. No command here sends a purchase to the server itself. Missing proxies or
 * boards mostly end a command quietly.
 */
#include "GameMvc/Command/Mall/MallCommands.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Mall/MallBuyMediator.h"
#include "GameMvc/Mediator/Mall/MallMediator.h"
#include "GameMvc/Mediator/Mall/StoreMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "GameMvc/Proxy/Mall/StoreProxy.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "xmlUtils/ItemXmlUtil.h"

void ShowMallCommand::run(const MallListRequest& request) {
    auto mall = rt::find<MallProxy>();
    if (!mall) return;
    std::vector<MallProxy::Row> rows;
    bool first = false;
    if (const auto* typed = std::get_if<MallTypeList>(&request)) {
        rows = mall->getListByType(typed->type, typed->isconvert);
    } else {
        const int32_t index = std::get<int32_t>(request);
        rows = mall->getListByType(index);
        // Only the plain index -1 marks the first tab; the typed form leaves the marking alone.
        first = index == -1;
    }
    auto board = rt::find<MallMediator>();
    if (!board || !board->hasComponent()) return;
    board->changeList(rows);
    if (first) board->markTab(0);
    board->showLimited(mall->currentType == MallProxy::LIMITED_TYPE);
}

void MallSearchCmd::run(const std::string& text) {
    auto mall = rt::find<MallProxy>();
    auto board = rt::find<MallMediator>();
    if (!mall || !board || !board->hasComponent()) return;
    board->changeList(mall->search(text));
}

// Works in two passes the first time. With the dialog not yet built, it asks for the dialog and
// attaches this same event and goods as follow-up; when that event comes back with the component
// present, shownOnce is set and the goods are filled in. Later calls show the dialog and fill it
// directly.
void MallBuyCmd::run(const MallItemVoPtr& goods) {
    if (!goods) return;
    auto dialog = rt::find<MallBuyMediator>();
    if (!dialog) return;
    if (!dialog->shownOnce) {
        if (!dialog->hasComponent()) {
            send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MALLBUYCONST, EventConst::MALL_ITEM_BUY, goods));
            return;
        }
        dialog->shownOnce = true;
    } else {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MALLBUYCONST));
    }
    auto generals = rt::find<GeneralInfosProxy>();
    dialog->change(goods, generals ? generals->selfGeneral() : nullptr);
}

void BuyAndUseCmd::run(const QuickBuyBody& body) {
    if (!body.item) return;
    auto mall = rt::find<MallProxy>();
    auto goods = mall ? mall->findByItemId(body.item->id) : nullptr;
    if (!goods) {
        rt::trace("BuyAndUseCmd: the mall sells item " + std::to_string(body.item->id) +
                  " for no gold; nothing is bought");
        return;
    }
    auto generals = rt::find<GeneralInfosProxy>();
    // No player record counts as zero gold, so any positive cost is refused.
    const int64_t gold = generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).gold : 0;
    // The product is taken in 64 bits because 50000 * 50000 would overflow 32. Exactly enough gold
    // passes: 100 gold for 5 units at 20 leaves 0, which is not below 0.
    if (gold - int64_t(goods->price) * body.count < 0) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_NO_GOLD));
        return;
    }
    if (body.afterBuy) body.afterBuy(true);
}

void ShowStoreCommand::run(const StoreShowBody& body) {
    auto store = ItemXmlUtil::getStoreDataById(body.storeId);
    if (!store || store->titles.empty()) return;
    auto proxy = rt::find<StoreProxy>();
    auto board = rt::find<StoreMediator>();
    if (!proxy || !board) return;
    int32_t type = body.index;
    // With -1 the type comes from the store's first title; a title that is no number gives type 0.
    if (type == -1) type = NumberText::wrapInt(NumberText::parse(store->titles.front()).value_or(0));
    std::vector<StoreItemVOPtr> goods;
    // These two types are fetched by type alone, without the store id.
    if (type == StoreProxy::REFRESH_TYPE || type == StoreProxy::RECYCLE_TYPE) goods = proxy->getSpecialItems(type);
    else goods = proxy->getStoreItems(body.storeId, type);
    board->changeData(store, goods, type);
    int tab = 0;
    // Finds the tab by its title's number, not by position: with titles "3", "5", "8", index 5
    // marks tab 1. A type that no title holds marks -1.
    if (body.index != -1) {
        tab = -1;
        for (size_t i = 0; i < store->titles.size(); ++i)
            if (NumberText::parse(store->titles[i]) == body.index) {
                tab = int(i);
                break;
            }
    }
    board->markTab(tab);
}

GAME_COMMAND(ShowMallCommand)
GAME_COMMAND(MallSearchCmd)
GAME_COMMAND(MallBuyCmd)
GAME_COMMAND(BuyAndUseCmd)
GAME_COMMAND(ShowStoreCommand)
