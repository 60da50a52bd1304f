/*
 * Builds a new GiftVO for each row of the login gift table and merges two sources into its item
 * list: the packed item column and the separate currency columns. No gift is kept here, so each
 * call walks the table again.
 */
#include "xmlUtils/LoginRewardXmlUtild.h"

#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/logingcfg.txt";

struct LoginRewardState {
    KeyedTable gifts{kTable};
};
}  // namespace

std::vector<GiftVOPtr> LoginRewardXmlUtild::createAllGift() {
    std::vector<GiftVOPtr> gifts;
    for (TxtRow row : ConfigCache::state<LoginRewardState>().gifts.table()) {
        auto gift = std::make_shared<GiftVO>();
        gift->id = static_cast<int32_t>(row.uinteger("id"));
        gift->day = static_cast<int32_t>(row.uinteger("day"));
        gift->name = row.text("name");
        gift->desc = row.text("desc");
        gift->isExtra = row.view("isExtra") == "1";
        const std::string_view column = row.view("item");
        // Both values mark a row without packed items and must not reach the parser as if they
        // were entries.
        if (column != "-1" && column != "0") {
            gift->item = RewardItems::parse(column, {";", ":", true}, kTable);
        }
        // Currencies follow the parsed items in this fixed order. A row with item "0", ticket 5
        // and zero in the other amounts ends with the voucher item alone.
        RewardItems::addCurrency(gift->item, ItemXmlUtil::GIFT_CONST, row.uinteger("ticket"));
        RewardItems::addCurrency(gift->item, ItemXmlUtil::MONEY_CONST, row.uinteger("armyVotes"));
        RewardItems::addCurrency(gift->item, ItemXmlUtil::PHYSICAL_POWER_CONST,
                                 row.uinteger("rPhysicalPower"));
        RewardItems::addCurrency(gift->item, ItemXmlUtil::HANDBOMB_POWER_CONST,
                                 row.uinteger("rHandbombPower"));
        RewardItems::addCurrency(gift->item, ItemXmlUtil::HANDBOMB_SHELL_CONST,
                                 row.uinteger("rHandbombShell"));
        gifts.push_back(std::move(gift));
    }
    return gifts;
}
