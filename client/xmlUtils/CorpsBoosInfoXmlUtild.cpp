/*
 * Looks up one corps boss by id and copies its row into a new record, converting the markup of the
 * description.
 */
#include "xmlUtils/CorpsBoosInfoXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct CorpsBossState {
    CatalogueTable bosses{"config/corpsbosscfg.txt"};
};
}  // namespace

CorpsBossInfoVoPtr CorpsBoosInfoXmlUtild::createVoById(int32_t id) {
    const TxtRow row = ConfigCache::state<CorpsBossState>().bosses.first({{"id", id}});
    if (!row) return nullptr;
    auto boss = std::make_shared<CorpsBossInfoVo>();
    // The row was matched on this id, so the argument is used instead of reading the column again.
    boss->id = id;
    boss->adore = row.integer("adore");
    boss->cash = row.integer("cash");
    boss->name = row.text("name");
    boss->type = row.integer("type");
    boss->desc = StringTool::convertToHTML(row.view("desc"));
    return boss;
}
