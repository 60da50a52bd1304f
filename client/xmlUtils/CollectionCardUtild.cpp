/*
 * Filters the card table by type and copies each matching row into a new CollectionPokerVO,
 * converting the markup of the two text columns on the way. The table stays in shared state
 * between calls.
 */
#include "xmlUtils/CollectionCardUtild.h"

#include "tool/ConfigTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct CollectionCardState {
    KeyedTable cards{"config/collectcard.txt"};
};
}  // namespace

std::vector<CollectionPokerVOPtr> CollectionCardUtild::getPoker(uint32_t type) {
    std::vector<CollectionPokerVOPtr> cards;
    for (TxtRow row : ConfigTool::getAllVO(ConfigCache::state<CollectionCardState>().cards.table(),
                                           {{"pokerType", type}})) {
        auto vo = std::make_shared<CollectionPokerVO>();
        vo->suit = row.integer("suit");
        vo->id = row.integer("id");
        vo->type = row.uinteger("pokerType");
        const std::string_view point = row.view("valuePoint");
        // Only the number before the first ":" counts, so "30:5" gives 30. Without a ":" find
        // returns npos and substr takes the whole text.
        vo->valuePoint = NumberText::toInt(point.substr(0, point.find(':')));
        vo->valueType = row.integer("valueType");
        vo->gateID = row.integer("gateID");
        vo->maxNum = row.uinteger("maxNum");
        vo->tip = StringTool::convertToHTML(row.view("tip"));
        vo->findPath = StringTool::convertToHTML(row.view("findPath"));
        cards.push_back(std::move(vo));
    }
    return cards;
}
