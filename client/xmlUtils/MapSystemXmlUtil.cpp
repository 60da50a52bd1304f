/*
 * Converts rows of the marker table into new MapSystemVo records. The lookups differ just in how
 * they pick rows: by id, the whole table, or by area and chapter. They all end in read, the one
 * place where columns are mapped to fields, so a new column needs a change there alone.
 */
#include "xmlUtils/MapSystemXmlUtil.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct MapSystemState {
    CatalogueTable markers{"config/mapsystemcfg.txt"};
};

CatalogueTable& markers() { return ConfigCache::state<MapSystemState>().markers; }

// Keeps the order and the number of the rows it is given; an empty selection gives an empty list.
std::vector<MapSystemVoPtr> readAll(const std::vector<TxtRow>& rows) {
    std::vector<MapSystemVoPtr> list;
    for (const TxtRow& row : rows) list.push_back(MapSystemXmlUtil::read(row));
    return list;
}
}  // namespace

MapSystemVoPtr MapSystemXmlUtil::read(const TxtRow& row) {
    // An id that is not found arrives here as an empty row from getSystemById.
    if (!row) return nullptr;
    auto vo = std::make_shared<MapSystemVo>();
    vo->id = row.integer("id");
    vo->area = row.integer("area");
    vo->chapter = row.integer("chapter");
    vo->name = StringTool::convertToHTML(row.view("name"));
    vo->sPic = row.integer("sPic");
    vo->iPic = row.integer("iPic");
    vo->px = row.integer("px");
    vo->py = row.integer("py");
    vo->nGate = row.integer("nGate");
    vo->tip = StringTool::convertToHTML(row.view("tip"));
    vo->talk = StringTool::convertToHTML(row.view("talk"));
    // Just the value 1 switches the flag on; a 2 in the column counts as off, and simple follows
    // the same rule.
    vo->isShow = row.integer("isShow") == 1;
    vo->needDesc = StringTool::convertToHTML(row.view("needDesc"));
    vo->simple = row.integer("simple") == 1;
    return vo;
}

MapSystemVoPtr MapSystemXmlUtil::getSystemById(int32_t id) { return read(markers().first({{"id", id}})); }

std::vector<MapSystemVoPtr> MapSystemXmlUtil::getAllSystem() {
    return readAll(ConfigTool::getAllItemVO(markers().rows()));
}

std::vector<MapSystemVoPtr> MapSystemXmlUtil::getAreaChapterSystem(int32_t area, int32_t chapter) {
    return readAll(markers().all({{"area", area}, {"chapter", chapter}}));
}
