/*
 * Turns rows of the military rank table into new MilitaryRankVO records, either for the whole
 * table or for one id. Both ways share build, so a listed rank and a single one carry the same
 * fields.
 */
#include "xmlUtils/MilitaryRankUtild.h"

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct MilitaryRankState {
    CatalogueTable ranks{"config/militaryrank.txt"};
};

CatalogueTable& ranks() { return ConfigCache::state<MilitaryRankState>().ranks; }

// Does not test the row; a caller has to rule out an empty one first.
MilitaryRankVOPtr build(const TxtRow& row) {
    auto rank = std::make_shared<MilitaryRankVO>();
    rank->id = row.uinteger("id");
    rank->name = row.text("name");
    rank->img = row.uinteger("img");
    rank->talent = row.uinteger("talent");
    rank->exploit = row.uinteger("exploit");
    return rank;
}
}  // namespace

std::vector<MilitaryRankVOPtr> MilitaryRankUtild::getMilitaryRanks() {
    std::vector<MilitaryRankVOPtr> list;
    for (TxtRow row : ranks().rows()) list.push_back(build(row));
    return list;
}

MilitaryRankVOPtr MilitaryRankUtild::getMilitaryRankByID(uint32_t id) {
    const TxtRow row = ranks().first({{"id", id}});
    return row ? build(row) : nullptr;
}
