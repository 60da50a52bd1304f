/*
 * Copies each row of the site table into a new record. The rows stay in ConfigCache state while
 * the list is rebuilt on each call, so callers do not share records.
 */
#include "xmlUtils/ResourceBattleXmlUtild.h"

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct ResourceBattleState {
    CatalogueTable sites{"config/resourcebattlecfg.txt"};
};
}  // namespace

std::vector<CopyInfoVOPtr> ResourceBattleXmlUtild::getCopyInfos() {
    std::vector<CopyInfoVOPtr> list;
    for (TxtRow row : ConfigCache::state<ResourceBattleState>().sites.rows()) {
        auto site = std::make_shared<CopyInfoVO>();
        site->id = row.integer("id");
        site->name = row.text("name");
        site->passLevel = row.integer("passLevel");
        site->passLevelName = row.text("passLevelName");
        // The field and column names differ here: needsArmyGroupLevel is filled from
        // needCropsLevel, and playType below from state.
        site->needArmyGroupLevel = row.integer("needCropsLevel");
        site->openTime = row.text("openTime");
        site->thumbnail = row.text("thumbnail");
        site->playType = row.integer("state");
        site->tip = row.text("tip");
        site->icon = row.text("icon");
        list.push_back(std::move(site));
    }
    return list;
}
