/*
 * Turns rows of the city table into CityVO records, found by id, by NPC or by area, or listed
 * whole. The lookups differ in how they pick a row, but each record is filled by build. The table
 * sits in ConfigCache state that the calls share.
 */
#include "xmlUtils/CityXmlUtild.h"

#include <algorithm>

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/ConfigNotice.h"

namespace {
struct CityState {
    CatalogueTable cities{"config/citycfg.txt"};
};

CatalogueTable& cities() { return ConfigCache::state<CityState>().cities; }

// The npc column is always split, so an empty one gives the NPC id 0 (which
// the NPC reader answers with nothing).
CityVOPtr build(int32_t id, const TxtRow& row) {
    auto vo = std::make_shared<CityVO>();
    vo->id = id;
    vo->name = row.text("name");
    vo->img = row.uinteger("img");
    vo->npcId = ConfigEntries::wholeNumbers(row.view("npc"), ",");
    vo->musicUrl = row.text("sound");
    vo->areaID = row.integer("areaID");
    return vo;
}
}  // namespace

CityVOPtr CityXmlUtild::createCityById(int32_t id) {
    const TxtRow row = cities().cached("id", id);
    if (!row) {
        ConfigNotice::missId(id, "的场景");
        return nullptr;
    }
    return build(id, row);
}

std::vector<CityVOPtr> CityXmlUtild::getAllCity() {
    std::vector<CityVOPtr> list;
    for (TxtRow row : cities().rows()) {
        // The row is looked up again by its id rather than built directly, so the list holds what
        // createCityById finds for that id, and a null result is left out.
        if (auto city = createCityById(row.integer("id"))) list.push_back(std::move(city));
    }
    return list;
}

CityVOPtr CityXmlUtild::getCityByNpcId(int32_t npcId) {
    for (TxtRow row : cities().rows()) {
        const auto npcs = ConfigEntries::wholeNumbers(row.view("npc"), ",");
        // Whole ids are compared, so NPC 12 is not found in the list "112,120".
        if (std::find(npcs.begin(), npcs.end(), npcId) != npcs.end()) return build(row.integer("id"), row);
    }
    return nullptr;
}

CityVOPtr CityXmlUtild::getCityByArea(int32_t area) {
    const TxtRow row = cities().first({{"areaID", area}});
    if (!row) {
        ConfigNotice::missId(area, "的场景");
        return nullptr;
    }
    return build(row.integer("id"), row);
}
