#pragma once
// The NPC stores: the configuration goods of a store's tab (read from
// "config/storeitemcfg.txt" on first request, kept under "id_type"), the
// refresh store's goods the server draws for the player (op 490, replaced
// whole; tab type 1) with the next refresh time, and the buy-back goods of
// the items the player sold (ops 357 and 358, newest first; tab type 15).
// Also the paid early refresh (op 493).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VO/mall/StoreVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class StoreProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "StoreProxy";
    static constexpr int32_t REFRESH_TYPE = 1;   // the refresh store's tab type
    static constexpr int32_t RECYCLE_TYPE = 15;  // the buy-back tab type
    static constexpr int32_t REFRESH_STORE = 1;  // the store that has the refresh tab
    // Refresh goods one op 490 may list; the records after it are read and dropped.
    static inline rt::Limit refreshGoodsLimit{"shop.maxRefreshGoods", 64};
    // Buy-back goods held; the oldest goes when a new one arrives.
    static inline rt::Limit recycleGoodsLimit{"shop.maxBuyBackGoods", 100};

    explicit StoreProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The configuration goods of a store's tab, built on first request and
    // kept.
    const std::vector<StoreItemVOPtr>& getStoreItems(int32_t storeId, int32_t tabType);
    // A fresh list of the refresh goods (type 1) or the buy-back goods (15);
    // empty for any other type.
    std::vector<StoreItemVOPtr> getSpecialItems(int32_t tabType) const;
    // Op 490: the new refresh goods and the next refresh time.
    void setRefreshItems(std::vector<StoreItemVOPtr> goods, int32_t hour, int32_t minute);
    // Op 491: the first refresh goods of that item takes the flag; false
    // when none is held.
    bool changeRefreshItem(int32_t itemId, bool bought);
    // Op 357: a sold item at the front of the buy-back list.
    void addRecycleItem(const StoreItemVOPtr& goods);
    // Op 358: the buy-back goods of that recycle index leaves; false when
    // none is held.
    bool removeRecycleItem(int32_t recycleIndex);
    // Op 493 with an empty body: the paid early refresh.
    void refresh();

    // A number as two digits: the number plus 100 without its first digit
    // (7 gives "07", 23 gives "23").
    static std::string twoDigits(int32_t n);
    // "hh:mm" of the next refresh, or the placeholder before the first op 490.
    std::string refreshTime() const;
    static constexpr const char* NO_TIME = "--:--";

    std::string refreshHour;
    std::string refreMinute;
    bool hasRefreshTime = false;
    const std::vector<StoreItemVOPtr>& refreshItems() const { return refreshItems_; }
    const std::vector<StoreItemVOPtr>& recycleItems() const { return recycleItems_; }

private:
    std::vector<StoreItemVOPtr> refreshItems_;
    std::vector<StoreItemVOPtr> recycleItems_;
    std::map<std::string, std::vector<StoreItemVOPtr>> cache_;
    rt::LimitNotice recycleNotice_;
};
