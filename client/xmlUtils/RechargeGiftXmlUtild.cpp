/*
 * Builds the list of recharge tiers from the table, one record per row and anew on each call. The
 * items of a tier come from RewardItems: first the parsed column, thinned out for the player's
 * template, then the currency entries.
 */
#include "xmlUtils/RechargeGiftXmlUtild.h"

#include <algorithm>

#include "VO/EquipVo.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/rechargegiftcfg.txt";

struct RechargeGiftState {
    KeyedTable tiers{kTable};
};

// Both tests are needed: the type number alone does not prove the class, so a failed cast keeps
// the item.
bool forOtherTemplate(const ItemVoPtr& item, int32_t playerCreateId) {
    if (item->type != 1) return false;
    const auto* equip = dynamic_cast<const EquipVo*>(item.get());
    return equip && equip->equipType == 7 && equip->createId != playerCreateId;
}
}  // namespace

std::vector<RechargeGiftVoPtr> RechargeGiftXmlUtild::getVos(int32_t playerCreateId) {
    std::vector<RechargeGiftVoPtr> tiers;
    for (TxtRow row : ConfigCache::state<RechargeGiftState>().tiers.table()) {
        auto vo = std::make_shared<RechargeGiftVo>();
        vo->id = row.integer("id");
        vo->name = StringTool::convertToHTML(row.view("name"));
        vo->img = row.text("img");
        vo->rechargecash = row.integer("rechargecash");
        vo->items = RewardItems::parse(row.view("items"), {",", ":"}, kTable);
        // Runs before the currencies are added, so those never pass through this test.
        std::erase_if(vo->items,
                      [&](const ItemVoPtr& item) { return forOtherTemplate(item, playerCreateId); });
        // The order of these calls is the order of the currency items; an amount of 0 or below
        // adds none.
        RewardItems::addCurrency(vo->items, ItemXmlUtil::CASH_CONST, row.integer("cash"));
        RewardItems::addCurrency(vo->items, ItemXmlUtil::GIFT_CONST, row.integer("gift"));
        RewardItems::addCurrency(vo->items, ItemXmlUtil::MONEY_CONST, row.integer("moeny"));
        tiers.push_back(std::move(vo));
    }
    return tiers;
}
