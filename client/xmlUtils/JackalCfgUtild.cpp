/*
 * Builds stage records from the underground fortress table and finds a stage's name by its id.
 * Both methods reach the table through stages(), and getJackalList makes new records on each call.
 */
#include "xmlUtils/JackalCfgUtild.h"

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct JackalState {
    CatalogueTable stages{"config/jackalcfg.txt"};
};

CatalogueTable& stages() { return ConfigCache::state<JackalState>().stages; }
}  // namespace

std::vector<JackalVOPtr> JackalCfgUtild::getJackalList() {
    std::vector<JackalVOPtr> list;
    for (TxtRow row : stages().rows()) {
        auto stage = std::make_shared<JackalVO>();
        stage->index = static_cast<int32_t>(row.position());
        stage->id = row.integer("id");
        stage->cost = row.integer("cost");
        stage->name = row.text("name");
        stage->tipNormal = row.text("tipNormal");
        stage->tipDisabled = row.text("tipDisabled");
        list.push_back(std::move(stage));
    }
    return list;
}

std::optional<std::string> JackalCfgUtild::getNameById(int32_t id) {
    const TxtRow row = stages().first({{"id", id}});
    // Nothing means that no row has the id; a row with a blank name still gives a string.
    if (!row) return std::nullopt;
    return row.text("name");
}
