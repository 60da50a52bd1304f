/*
 * Turns reward text into item records. parse() and entry() cut the text into id, count and limit
 * type and hand them to make(), the one place that asks the item factory and reports unknown ids.
 * addCurrency() bypasses make() and appends to a list the caller owns.
 */
#include "xmlUtils/RewardItems.h"

#include "tool/ConfigNotice.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace RewardItems {

ItemVoPtr make(int32_t id, int32_t count, std::optional<int32_t> limitType, std::string_view table) {
    if (id <= 0) return nullptr;
    ItemVoPtr item = ItemXmlUtil::createItemById(id, -1);
    // Only an unknown positive id is reported; an id of 0 or below has already returned in
    // silence.
    if (!item) {
        ConfigNotice::trace(std::string(table) + " names item " + std::to_string(id) +
                            ", which is in no item table; the reward is left out");
        return nullptr;
    }
    item->currentStack = count;
    if (limitType) item->setTimeLimitedType(*limitType);
    return item;
}

std::vector<ItemVoPtr> parse(std::string_view column, Form form, std::string_view table) {
    std::vector<ItemVoPtr> items;
    if (column.empty()) return items;
    for (const std::string& entry : StringTool::split(column, form.entries)) {
        // Doubled or trailing separators leave empty entries, which are skipped.
        if (entry.empty()) continue;
        const auto parts = StringTool::split(entry, form.parts);
        std::optional<int32_t> limit;
        if (form.limitType && parts.size() > 2) limit = NumberText::toInt(parts[2]);
        // With ":" between parts, "1001:2" gives id 1001 and count 2; "1001" alone is still kept,
        // with count 0.
        const int32_t count = parts.size() > 1 ? NumberText::toInt(parts[1]) : 0;
        if (auto item = make(NumberText::toInt(parts[0]), count, limit, table)) items.push_back(std::move(item));
    }
    return items;
}

ItemVoPtr entry(std::string_view text, std::string_view table) {
    const auto parts = StringTool::split(text, ",");
    // Stricter than parse(): all three parts are required here.
    if (parts.size() < 3) return nullptr;
    return make(NumberText::toInt(parts[0]), NumberText::toInt(parts[1]), NumberText::toInt(parts[2]), table);
}

void addCurrency(std::vector<ItemVoPtr>& items, int32_t currencyId, int64_t amount) {
    if (amount <= 0) return;
    if (auto item = ItemXmlUtil::getItemByCurrencyType(currencyId, static_cast<int32_t>(amount))) {
        items.push_back(std::move(item));
    }
}

}  // namespace RewardItems
