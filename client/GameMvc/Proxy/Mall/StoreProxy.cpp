/*
 * Keeps three kinds of goods: configured goods, loaded once per store and tab, and the refresh and
 * buy-back lists, which the setters here fill and change. The lists hold pointers, so a flag set
 * on a goods also shows in list copies given out earlier. The refresh request changes nothing
 * here; new goods come in through setRefreshItems.
 */
#include "GameMvc/Proxy/Mall/StoreProxy.h"

#include <algorithm>

#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "xmlUtils/ItemXmlUtil.h"

const std::vector<StoreItemVOPtr>& StoreProxy::getStoreItems(int32_t storeId, int32_t tabType) {
    const std::string key = std::to_string(storeId) + "_" + std::to_string(tabType);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        std::vector<StoreItemVOPtr> goods;
        for (auto& g : ItemXmlUtil::getStoreItems(storeId, tabType))
            if (g && g->item) goods.push_back(std::move(g));
        // An empty result is kept too, so a tab without goods is not read again. A std::map leaves
        // its elements in place, so the returned reference survives later insertions.
        it = cache_.emplace(key, std::move(goods)).first;
    }
    return it->second;
}

std::vector<StoreItemVOPtr> StoreProxy::getSpecialItems(int32_t tabType) const {
    if (tabType == REFRESH_TYPE) return refreshItems_;
    if (tabType == RECYCLE_TYPE) return recycleItems_;
    return {};
}

void StoreProxy::setRefreshItems(std::vector<StoreItemVOPtr> goods, int32_t hour, int32_t minute) {
    refreshItems_ = std::move(goods);
    refreshHour = twoDigits(hour);
    refreMinute = twoDigits(minute);
    hasRefreshTime = true;
}

bool StoreProxy::changeRefreshItem(int32_t itemId, bool bought) {
    for (const auto& g : refreshItems_)
        if (g->item && g->item->id == itemId) {
            g->hasBuy = bought;
            return true;
        }
    return false;
}

void StoreProxy::addRecycleItem(const StoreItemVOPtr& goods) {
    if (!goods) return;
    // The test for an empty list keeps pop_back valid at a limit of 0; one goods is then still
    // held.
    if (!recycleItems_.empty() && recycleItems_.size() >= recycleGoodsLimit.unsignedValue()) {
        recycleNotice_.passed(recycleGoodsLimit, "回购列表已满,丢弃最早的回购物品");
        recycleItems_.pop_back();
    }
    recycleItems_.insert(recycleItems_.begin(), goods);
}

bool StoreProxy::removeRecycleItem(int32_t recycleIndex) {
    auto it = std::find_if(recycleItems_.begin(), recycleItems_.end(),
                           [&](const StoreItemVOPtr& g) { return g->item && g->item->recycleIndex == recycleIndex; });
    if (it == recycleItems_.end()) return false;
    recycleItems_.erase(it);
    recycleNotice_.reset();
    return true;
}

void StoreProxy::refresh() { sendRequest<PacketConst::REFRESH_STORE_REFRESH>(NAME); }

// The sum is made in 64 bits so that it cannot overflow. Just 0 to 99 come out whole: 123 becomes
// 223 and gives "23".
std::string StoreProxy::twoDigits(int32_t n) { return std::to_string(int64_t(n) + 100).substr(1); }

std::string StoreProxy::refreshTime() const {
    return hasRefreshTime ? refreshHour + ":" + refreMinute : std::string(NO_TIME);
}

GAME_PROXY(StoreProxy)
