#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"

// One goods of the mall: a catalogue row of "mallitemcfg.txt" or a goods
// the server sends.
class MallItemVo {
public:
    int32_t Id = -1;  // the server's goods id; catalogue goods keep -1
    int32_t itemId = 0;
    int32_t discountPrice = 0;  // price of a bundle of num units, 0 for no discount
    int32_t currencyType = 0;   // 1 army votes, 2 gift vouchers, 3 gold, 4 honour
    int32_t isHot = 0;
    int32_t isSale = 0;
    int32_t isNow = 0;
    std::vector<int32_t> mallTypes;
    ItemVoPtr item;
    int32_t num = 0;
    int32_t price = 0;    // unit price
    std::string typeStr;  // " " + the currency's label
    std::string desc;
    int32_t itemType = 0;
    int32_t costPrice = 0;  // undiscounted unit price, 0 without discount
    int32_t containerType = 5;
    int32_t rankLevel = 0;
    int32_t rankMax = 0;
    std::string rankDesc;
    int32_t sortIndex = 0;
    int32_t rankState = 0;

    // Fills typeStr, price and costPrice from the currency, the discount and
    // the item's prices.
    void SetType();

    // The item's price in a currency (1 junpiao, 2 liquan, 3 jintiao, 4 rongyu).
    static int32_t priceIn(const ItemVo& item, int32_t currencyType);
    // The currency labels, " " + client texts 1001, 1002, 1003, 1009.
    static std::string currencyLabel(int32_t currencyType);
};

using MallItemVoPtr = std::shared_ptr<MallItemVo>;
