#pragma once
// Bodies of the mall's notifications that other features send: "STORE_SHWO"
// (an NPC store) and "ITEM_QUICK_BUY" (the quick-buy board for one item).
// The names declare these types (EventConst.tsv); only this header defines
// them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ItemVo;  // VO/ItemVo.h

// "STORE_SHWO": the store of that id; `index` is -1 (no list chosen).
struct StoreShowBody {
    int32_t storeId = 0;
    int32_t index = -1;
};

// "ITEM_QUICK_BUY": the board's title, how many to buy, the item, and what
// to do once it is bought (may be empty).
struct QuickBuyBody {
    std::string title;
    int32_t count = 1;
    std::shared_ptr<ItemVo> item;
    std::function<void()> afterBuy;
};
