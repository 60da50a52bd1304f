/*
 * Builds a new chest record from the first table row with the wanted id; without such a row it
 * posts the notice and gives null.
 */
#include "xmlUtils/TreasureXmlUtil.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/ConfigNotice.h"

namespace {
struct TreasureState {
    CatalogueTable chests{"config/treasurecfg.txt"};
};
}  // namespace

TreasureVOPtr TreasureXmlUtil::createTreasureById(uint32_t id) {
    const TxtRow row = ConfigCache::state<TreasureState>().chests.first({{"id", id}});
    if (!row) {
        ConfigNotice::missId(id, "的宝箱");
        return nullptr;
    }
    auto vo = std::make_shared<TreasureVO>();
    vo->id = static_cast<int32_t>(id);
    vo->skinID = row.integer("skinID");
    // The factor is applied to the whole number and the fraction dropped: 100 becomes 74, and -2
    // becomes -1.48 and then -1.
    vo->x = ConfigEntries::scaled(row.integer("posX"));
    vo->y = ConfigEntries::scaled(row.integer("posY"));
    vo->desc = StringTool::convertToHTML(row.view("desc"));
    vo->name = StringTool::convertToHTML(row.view("name"));
    vo->propId = row.integer("propId");
    return vo;
}
