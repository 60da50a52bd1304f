/*
 * Joins the activity table with the caller's pairs: each row becomes a new record whose open level
 * comes from the pairs, not from the table. A pair whose id matches no row has no effect.
 */
#include "xmlUtils/CorpsActiviteXmlUtild.h"

#include <algorithm>

#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct CorpsActiviteState {
    KeyedTable activities{"config/corpsactivitecfg.txt"};
};
}  // namespace

std::vector<ArmyGroupActivitieVoPtr> CorpsActiviteXmlUtild::getVOs(
    std::span<const std::array<int32_t, 2>> configs) {
    std::vector<ArmyGroupActivitieVoPtr> activities;
    for (TxtRow row : ConfigCache::state<CorpsActiviteState>().activities.table()) {
        auto vo = std::make_shared<ArmyGroupActivitieVo>();
        vo->id = row.integer("id");
        vo->desc = StringTool::convertToHTML(row.view("desc"));
        vo->img = row.text("img");
        vo->name = row.text("name");
        vo->desc1 = StringTool::convertToHTML(row.view("desc1"));
        // This needs vo->id to be filled already. The search stops at the first match, so with the
        // pairs {3, 10} and {3, 20} activity 3 gets level 10.
        const auto pair =
            std::find_if(configs.begin(), configs.end(),
                         [&](const std::array<int32_t, 2>& config) { return config[0] == vo->id; });
        vo->openLevel = pair != configs.end() ? (*pair)[1] : 0;
        activities.push_back(std::move(vo));
    }
    return activities;
}
