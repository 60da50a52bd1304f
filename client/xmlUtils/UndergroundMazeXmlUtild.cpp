/*
 * Turns each row of the maze table into a newly made floor record, so a caller may change the
 * records it gets without affecting those of a later call.
 */
#include "xmlUtils/UndergroundMazeXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct MazeState {
    CatalogueTable floors{"config/undergroundmazecfg.txt"};
};
}  // namespace

std::vector<MazeVoPtr> UndergroundMazeXmlUtild::getAllmaze() {
    std::vector<MazeVoPtr> list;
    for (TxtRow row : ConfigCache::state<MazeState>().floors.rows()) {
        auto floor = std::make_shared<MazeVo>();
        floor->ceil = row.integer("ceil");
        floor->desc = StringTool::convertToHTML(row.view("desc"));
        list.push_back(std::move(floor));
    }
    return list;
}
