/*
 * Looks up an intelligence book by id and builds a fresh record from its row;
 * Catalogues::createIntelligence passes its calls on to the same lookup.
 */
#include "xmlUtils/IntelligenceXmlUtild.h"

#include "VO/CataloguesSeam.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigTool.h"
#include "tool/StringTool.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct IntelligenceState {
    KeyedTable books{"config/intelligence.txt"};
};
}  // namespace

IntelligenceVOPtr IntelligenceXmlUtild::getIntelligenceById(int32_t id) {
    // The scan goes through ConfigTool and not KeyedTable::find, so found rows are not kept in
    // dic.
    const TxtRow row = ConfigTool::getOneVO(ConfigCache::state<IntelligenceState>().books.table(), {{"id", id}});
    if (!row) return nullptr;
    auto vo = std::make_shared<IntelligenceVO>();
    vo->id = id;
    vo->pType = row.integer("ptype");
    vo->name = row.text("name");
    vo->cost = row.integer("cost");
    vo->tip = StringTool::convertToHTML(row.view("tip"));
    return vo;
}

std::shared_ptr<IntelligenceVO> Catalogues::createIntelligence(int32_t id) {
    return IntelligenceXmlUtild::getIntelligenceById(id);
}
