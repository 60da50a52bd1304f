/*
 * Builds cell records from the bag and depot tables, either for a range of ids or for one id. Each
 * public method picks its KeyedTable from the shared GridState and hands it to between or one, and
 * both of these make the record through build.
 */
#include "xmlUtils/GridUtild.h"

#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct GridState {
    KeyedTable backpack{"config/backpackgrid.txt"};
    KeyedTable depot{"config/depotgrid.txt"};
};

GridState& state() { return ConfigCache::state<GridState>(); }

GridVOPtr build(const TxtRow& row) {
    auto vo = std::make_shared<GridVO>();
    vo->id = row.integer("id");
    // The table writes one second more than the cell's timed opening takes.
    const uint32_t time = row.uinteger("time");
    // The test keeps an unsigned 0 from wrapping: 61 becomes 60, while 0 stays 0.
    vo->time = time > 0 ? time - 1 : 0;
    const auto reward = StringTool::split(row.view("reward"), ":");
    vo->exp = NumberText::toUint(reward[0]);
    vo->armyVotes = reward.size() > 1 ? NumberText::toUint(reward[1]) : 0;
    vo->gold = row.uinteger("gold");
    return vo;
}

std::vector<GridVOPtr> between(KeyedTable& table, int32_t startID, int32_t endID) {
    std::vector<GridVOPtr> cells;
    for (TxtRow row : table.table()) {
        const double id = NumberText::toReal(row.view("id"));
        // The lower end is left out, so startID 20 and endID 25 give cells 21 to 25. Equal bounds
        // give an empty list.
        if (startID < id && id <= endID) cells.push_back(build(row));
    }
    return cells;
}

GridVOPtr one(KeyedTable& table, int32_t id) {
    const TxtRow row = table.find(static_cast<uint32_t>(id));
    return row ? build(row) : nullptr;
}
}  // namespace

std::vector<GridVOPtr> GridUtild::getBackpackGrids(int32_t startID, int32_t endID) {
    return between(state().backpack, startID, endID);
}

std::vector<GridVOPtr> GridUtild::getDepotGrids(int32_t startID, int32_t endID) {
    return between(state().depot, startID, endID);
}

GridVOPtr GridUtild::getBackpackGridByID(int32_t id) { return one(state().backpack, id); }

GridVOPtr GridUtild::getDepotGridByID(int32_t id) { return one(state().depot, id); }
