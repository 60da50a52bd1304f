/*
 * Derives a goods' prices and currency label from its currency type, item and discount, so SetType
 * has to run again when one of them changes.
 */
#include "VO/mall/MallItemVo.h"

#include "tool/ClientTextSeam.h"

int32_t MallItemVo::priceIn(const ItemVo& item, int32_t currencyType) {
    switch (currencyType) {
    case 1: return item.junpiaoPrice;
    case 2: return item.liquanPrice;
    case 3: return item.jintiaoPrice;
    case 4: return item.rongyuPrice;
    default: return 0;
    }
}

std::string MallItemVo::currencyLabel(int32_t currencyType) {
    static constexpr uint32_t kTexts[] = {1001, 1002, 1003, 1009};
    // This check keeps the index below within 0 to 3.
    if (currencyType < 1 || currencyType > 4) return "";
    return " " + ClientText::get(kTexts[currencyType - 1]);
}

void MallItemVo::SetType() {
    costPrice = 0;
    typeStr = currencyLabel(currencyType);
    const int32_t itemPrice = item ? priceIn(*item, currencyType) : 0;
    if (discountPrice == 0) {
        price = itemPrice;
    } else {
        costPrice = itemPrice;
        // A bundle of 3 for 100 gives 33, since integer division drops the remainder; a num of 0
        // would divide by zero.
        price = num == 0 ? 0 : discountPrice / num;
    }
}
