#include "xmlUtils/ConfigEntries.h"

#include <cmath>

#include "tool/IosTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace ConfigEntries {

int32_t scaledBy(int32_t value, double factor) { return NumberText::wrapInt(std::trunc(value * factor)); }

int32_t scaled(int32_t value) { return scaledBy(value, IosTool::WEB_TO_MOBILE_SCALE); }

std::vector<int32_t> wholeNumbers(std::string_view text, std::string_view separator) {
    std::vector<int32_t> numbers;
    for (const std::string& piece : StringTool::split(text, separator))
        numbers.push_back(NumberText::toInt(piece));
    return numbers;
}

std::vector<std::string> markupLines(std::string_view text, std::string_view separator) {
    std::vector<std::string> lines = StringTool::split(text, separator);
    for (std::string& line : lines) line = StringTool::convertToHTML(line);
    return lines;
}

std::vector<ItemVoPtr> itemCounts(std::string_view text) {
    std::vector<ItemVoPtr> items;
    if (text.empty()) return items;
    for (const std::string& entry : StringTool::split(text, ",")) {
        if (entry.empty()) continue;
        const auto parts = StringTool::split(entry, ":");
        auto item = ItemXmlUtil::createItemById(NumberText::toInt(parts[0]), -1);
        if (!item) continue;
        item->currentStack = parts.size() > 1 ? NumberText::toInt(parts[1]) : 0;
        items.push_back(std::move(item));
    }
    return items;
}

ItemVoPtr rewardEntry(std::string_view text) {
    const auto parts = StringTool::split(text, ",");
    if (parts.size() < 3) return nullptr;
    auto item = ItemXmlUtil::createItemById(NumberText::toInt(parts[0]), -1);
    if (!item) return nullptr;
    item->currentStack = NumberText::toInt(parts[1]);
    item->setTimeLimitedType(NumberText::toInt(parts[2]));
    return item;
}

}  // namespace ConfigEntries
