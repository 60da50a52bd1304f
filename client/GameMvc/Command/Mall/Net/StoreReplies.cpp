/*
 * Turns four store packets into changes of the refresh goods and the buy-back goods that
 * StoreProxy holds. Each read takes its fields off the packet first, then looks up the proxies it
 * needs and returns without effect when one is not registered. Once the list has changed, a helper
 * sends STORE_SHWO for the tab concerned, provided StoreMediator reports that tab as the open one.
 */
#include "GameMvc/Command/Mall/Net/StoreReplies.h"

#include <vector>

#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Mall/StoreMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Mall/StoreProxy.h"
#include "VO/ContainerType.h"
#include "rt/core/Trace.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

// Redraws the refresh tab when the board shows it.
void redrawRefreshTab(rt::Notifier& from) {
    auto board = rt::find<StoreMediator>();
    const StoreShowBody refreshTab{StoreProxy::REFRESH_STORE, StoreProxy::REFRESH_TYPE};
    // With no state, or with any pair other than {1, 1}, the comparison fails and nothing is sent.
    if (board && board->currentState() == std::optional<std::pair<int32_t, int32_t>>({1, 1}))
        from.send(EventConst::STORE_SHWO, refreshTab);
}

// Redraws the buy-back tab when the board shows it.
void redrawRecycleTab(rt::Notifier& from) {
    auto board = rt::find<StoreMediator>();
    if (!board) return;
    if (auto tab = board->recycleTabAndId()) from.send(EventConst::STORE_SHWO, StoreShowBody{tab->first, tab->second});
}

}  // namespace

void R_RefreshStoreInitCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    std::vector<StoreItemVOPtr> goods;
    bool cut = false;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t itemId = packet.readInt();
        const int32_t count = packet.readInt();
        const int32_t total = packet.readInt();
        const bool bought = packet.readBoolean();
        // Tested after the four fields are read, so a dropped record still moves the packet on and
        // the hour and minute behind the list are read from the right place.
        if (goods.size() >= StoreProxy::refreshGoodsLimit.unsignedValue()) {
            cut = true;
            continue;
        }
        auto item = ItemXmlUtil::createItemById(itemId, -1);
        if (!item) continue;
        item->currentStack = count;
        item->containerType = ContainerType::STORE;
        // Integer division drops the remainder: a total of 100 for 3 pieces gives 33. The test
        // keeps a count of 0 from dividing by zero.
        item->junpiaoPrice = count == 0 ? 0 : total / count;
        item->sellType = 1;
        auto row = std::make_shared<StoreItemVO>();
        row->itemId = itemId;
        row->item = std::move(item);
        row->hasBuy = bought;
        row->storeIds = {"1", "1"};
        row->sellType = 1;
        row->num = count;
        goods.push_back(std::move(row));
    }
    const int32_t hour = packet.readInt();
    const int32_t minute = packet.readInt();
    if (cut)
        rt::trace("R_RefreshStoreInitCmd: more refresh goods than shop.maxRefreshGoods (" +
                  std::to_string(StoreProxy::refreshGoodsLimit.value()) + "); the rest are dropped");
    auto store = rt::find<StoreProxy>();
    if (!store) return;
    store->setRefreshItems(std::move(goods), hour, minute);
    redrawRefreshTab(*this);
    // Has to follow setRefreshItems, which receives the hour and minute, because the time is read
    // back from the proxy. The board gets it whichever tab is open.
    if (auto board = rt::find<StoreMediator>(); board && board->hasComponent()) board->changeTime(store->refreshTime());
}

void R_RefreshStoreUpdateCmd::read(RecvPacket& packet) {
    const int32_t itemId = packet.readInt();
    const bool bought = packet.readBoolean();
    auto store = rt::find<StoreProxy>();
    if (!store) return;
    store->changeRefreshItem(itemId, bought);
    redrawRefreshTab(*this);
}

void R_ItemRecycleAddCmd::read(RecvPacket& packet) {
    const int16_t slot = packet.readShort();
    const int32_t count = packet.readInt();
    const int32_t money = packet.readInt();
    const int32_t index = packet.readInt();
    auto store = rt::find<StoreProxy>();
    auto bag = rt::find<BackpackProxy>();
    if (!store || !bag) return;
    // The goods are built from what the bag holds in the slot at this moment, so the reply must be
    // handled before the slot is emptied.
    ItemVoPtr item = bag->findItemByIndex(slot);
    if (!item) return;
    // Equipment keeps its own record; any other item becomes a fresh one.
    if (item->type != 1) item = ItemXmlUtil::createItemById(item->id, -1);
    if (!item) return;
    // For a type 1 item these writes land on the very record findItemByIndex returned; for other
    // types they touch only the fresh one.
    item->currentStack = count;
    item->recycleMoney = money;
    item->recycleIndex = index;
    item->containerType = ContainerType::ITEM_RECYCLE;
    auto row = std::make_shared<StoreItemVO>();
    // The id must be taken before the next line, because the move leaves item null.
    row->itemId = item->id;
    row->item = std::move(item);
    row->num = count;
    row->storeIds = {"1", "2"};
    row->sellType = 1;
    store->addRecycleItem(row);
    redrawRecycleTab(*this);
}

void R_ItemRecycleRemoveCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readInt();
    auto store = rt::find<StoreProxy>();
    if (!store) return;
    store->removeRecycleItem(index);
    redrawRecycleTab(*this);
}

GAME_COMMAND(R_RefreshStoreInitCmd)
GAME_COMMAND(R_RefreshStoreUpdateCmd)
GAME_COMMAND(R_ItemRecycleAddCmd)
GAME_COMMAND(R_ItemRecycleRemoveCmd)
