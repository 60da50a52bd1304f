/*
 * Builds a new list of award tiers on each call from a table kept in the ConfigCache state. Each
 * tier copies its numbers from the row, and addAward turns its two award columns into items.
 */
#include "xmlUtils/ActiveAwardXmlUtild.h"

#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/activeawardcfg.txt";

struct ActiveAwardState {
    KeyedTable tiers{kTable};
};

void addAward(std::vector<ItemVoPtr>& awards, std::string_view column) {
    const auto parts = StringTool::split(column, ",");
    // An empty column has too few parts and is skipped, so a tier can end up with 0, 1 or 2
    // awards. Parts after the third are ignored.
    if (parts.size() < 3) return;
    auto item = RewardItems::make(NumberText::toInt(parts[0]), NumberText::toInt(parts[1]),
                                  NumberText::toInt(parts[2]), kTable);
    // Keeps null entries out of the list when no item could be made.
    if (item) awards.push_back(std::move(item));
}
}  // namespace

std::vector<ActiveAwardVoPtr> ActiveAwardXmlUtild::getAllAward() {
    std::vector<ActiveAwardVoPtr> tiers;
    for (TxtRow row : ConfigCache::state<ActiveAwardState>().tiers.table()) {
        auto vo = std::make_shared<ActiveAwardVo>();
        vo->id = row.integer("id");
        vo->preActive = row.integer("preActive");
        vo->nActive = row.integer("nActive");
        addAward(vo->awards, row.view("award0"));
        addAward(vo->awards, row.view("award1"));
        tiers.push_back(std::move(vo));
    }
    return tiers;
}
