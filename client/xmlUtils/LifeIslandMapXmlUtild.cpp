/*
 * Turns rows of the life island table into fresh IslandVo records. The full list and the lookup by
 * id both go through read, so an island comes out the same either way. The table sits in a state
 * obtained from ConfigCache.
 */
#include "xmlUtils/LifeIslandMapXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigEntries.h"

namespace {
struct IslandState {
    CatalogueTable islands{"config/lifeisland.txt"};
};

CatalogueTable& islands() { return ConfigCache::state<IslandState>().islands; }
}  // namespace

IslandVoPtr LifeIslandMapXmlUtild::read(const TxtRow& row) {
    // createIslandById passes its search result on untested, so this check is what turns an
    // unknown id into null.
    if (!row) return nullptr;
    auto island = std::make_shared<IslandVo>();
    island->id = row.integer("id");
    island->name = row.text("name");
    island->desc = StringTool::convertToHTML(row.view("desc"));
    island->exploit = row.integer("exploit");
    island->tip = StringTool::convertToHTML(row.view("tip"));
    island->talks = ConfigEntries::markupLines(row.view("talks"), "|");
    return island;
}

std::vector<IslandVoPtr> LifeIslandMapXmlUtild::createAllIsland() {
    std::vector<IslandVoPtr> list;
    for (TxtRow row : islands().rows()) list.push_back(read(row));
    return list;
}

IslandVoPtr LifeIslandMapXmlUtild::createIslandById(int32_t id) {
    return read(islands().first({{"id", id}}));
}
