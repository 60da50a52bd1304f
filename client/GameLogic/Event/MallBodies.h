#pragma once
// Bodies of the mall's and the stores' notifications: "STORE_SHWO" (an NPC
// store), "ITEM_QUICK_BUY" and "BUY_AND_USE" (an item the player lacks),
// "MALL_ITEM_LIST_SHOW" (a tab or a mall type to list) and "ITEM_BUY_S"
// (the one purchase request). The names declare these types
// (EventConst.tsv, packet_ops.tsv); only this header defines them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

class SendPacket;

class ItemVo;  // VO/ItemVo.h

// "STORE_SHWO": the store of that id on the tab of that type; `index` -1 is
// the store's first tab.
struct StoreShowBody {
    int32_t storeId = 0;
    int32_t index = -1;
};

// "ITEM_QUICK_BUY" and "BUY_AND_USE": the text naming the action, how many
// units are missing, the item, and what to do once the player agrees to
// have them bought with gold. `afterBuy` is called once, with true: the
// caller may set its own buy-missing flag in its request. `onNo` (may be
// empty) runs when the prompt is refused.
struct QuickBuyBody {
    std::string title;
    int32_t count = 1;
    std::shared_ptr<ItemVo> item;
    std::function<void(bool)> afterBuy;
    std::function<void()> onNo;
};

// "MALL_ITEM_LIST_SHOW" with a mall type instead of a tab index
// (isconvert false), or a tab index when isconvert is true.
struct MallTypeList {
    int32_t type = 0;
    bool isconvert = false;
};
// A tab index (-1 the first tab) or a mall type.
using MallListRequest = std::variant<int32_t, MallTypeList>;

// "ITEM_BUY_S" (op 324). fromType: 0 the store's buy dialog, 1 the mall's
// buy dialog, 3 a refresh-store goods bought whole. The limited type is
// written only for origin 1 (-1, a goods that is not limited, as 0xFF).
struct ItemBuyRequest {
    static constexpr int8_t STORE = 0, MALL = 1, REFRESH = 3;
    int8_t fromType = 0;
    int32_t itemId = 0;
    int32_t itmenum = 0;
    int8_t limitedType = -1;
    int8_t sellType = 0;
};
// Its op: byte origin, int item, int count, byte limited type (origin
// MALL only), byte sell type (RequestBodies.cpp).
void write(SendPacket& p, const ItemBuyRequest& body);
