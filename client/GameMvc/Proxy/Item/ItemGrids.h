#pragma once
// A container of item grids, the shared part of the bag and the depot: one
// entry per grid, each holding an item record or nothing, the number of
// open grids and the page the panel shows, with the queries every feature
// asks of it (owned counts, room, records by type, the page with its closed
// grids). The server decides every change; the packets change the grids
// through addItem, removeItemAt and packup, and nothing here moves an item
// on its own.
//
// The grids are server-fed, so their number is bounded by the setting
// "bag.maxGrids" (docs/settings.md): a larger size is cut to it and a
// record for a grid beyond it is dropped, with one diagnostic line a flood
// (until a size or a record fits again).
//
// Open grids only. Entries at or above `size()` are closed grids; when the
// server lowers the size, records left there are still owned (the counts,
// the lookups by number and id and the type lists see them) but the closed
// grids are no room: the room queries and the full test look below the
// size only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VO/GridVO.h"
#include "VO/ItemVo.h"
#include "rt/core/Limits.h"

// One of the entries of the shown page: a record, an open empty grid, or a
// closed grid (state 1: the next to open, which carries the opening
// countdown; 0: the others).
struct PageCell {
    int32_t index = 0;  // the absolute grid index
    ItemVoPtr item;
    std::optional<int32_t> closedState;
    bool operator==(const PageCell&) const = default;
};

// The closed grids from the next one to open up to a chosen grid: how long
// their timed opening takes, what it gives and what buying them costs.
struct GridTotals {
    int64_t totalTime = 0;  // seconds, without the next grid's own time
    int64_t totalArmyVotes = 0;
    int64_t totalExp = 0;
    int64_t totalGold = 0;
    int32_t length = 0;  // grids counted
    bool operator==(const GridTotals&) const = default;
};

class ItemGrids {
public:
    static inline rt::Limit gridLimit{"bag.maxGrids", 360};

    // perPage grids a page, `pages` pages; `rows` reads the opening table.
    using GridRows = std::vector<GridVOPtr> (*)(int32_t startId, int32_t endId);
    ItemGrids(std::string owner, int32_t perPage, int32_t pages, GridRows rows);
    virtual ~ItemGrids() = default;

    const std::vector<ItemVoPtr>& items() const { return items_; }
    int32_t size() const { return size_; }
    // Extends the entries up to n (never shrinks them) and sets the pages.
    void setSize(int32_t n);
    int32_t pageCount() const { return perPage_; }  // grids per page
    int32_t pageNum() const { return pageNum_; }    // pages, once a size is set
    int32_t currentPage = 0;                        // the page the panel shows (0-based)

    // Stores the record at its own index; null (with a line) when the
    // index lies outside the bound.
    ItemVoPtr addItem(const ItemVoPtr& item);
    ItemVoPtr removeItemAt(int32_t index);
    // Moves the record of grid `from` to grid `to` and what lay there, if
    // anything, to `from`, each with its new index. Nothing moves (false)
    // when `from` is empty or `to` lies outside the bound.
    bool moveItem(int32_t from, int32_t to);
    // Rebuilds the grids from [instance number, stack] in the new order:
    // grid p takes the listed record of that number with that stack, or
    // stays empty; records not listed leave.
    void packup(const std::vector<std::pair<int32_t, int32_t>>& order);

    ItemVoPtr findItemByIndex(int32_t index) const;
    ItemVoPtr findItemByNumber(int32_t number) const;
    std::vector<ItemVoPtr> getItemById(int32_t id) const;
    // Units of that config id, stacks without a running or absent expiry
    // (countdownTime -2 or above 0) only.
    int32_t getItemCountById(int32_t id) const;
    std::vector<ItemVoPtr> getItemsByType(int32_t type) const;
    std::vector<ItemVoPtr> getItemsByTypes(const std::vector<int32_t>& types) const;
    // As getItemsByTypes; equipment (type 1) by showType: 1 all, 2 those that
    // may be strengthened, 3 those that may be resolved, other values none.
    std::vector<ItemVoPtr> getItemsByTypes1(const std::vector<int32_t>& types, int32_t showType) const;
    // The perPage entries of the current page, closed grids marked.
    std::vector<PageCell> getCurrentItems() const;
    bool isCurrentPath(int32_t index) const;
    // The room for that item: an empty grid adds its stack limit, a stack of
    // the same id what it lacks of its limit (`count` is not used).
    int32_t getGridSizeByItem(const ItemVo& item, int32_t count) const;
    // The same room summed grid by grid: true once it reaches `count`.
    bool checkItemIsSplit(const ItemVo& item, int32_t count) const;
    // The closed grids from the next one up to the grid id `lastId`
    // (1-based) of the opening table.
    GridTotals getGridData(int32_t lastId) const;

protected:
    // Whether a grid is open and holds no record.
    bool hasEmptyGrid() const;
    const std::string& owner() const { return owner_; }

private:
    template <class Keep>
    std::vector<ItemVoPtr> records(Keep keep) const;
    // Open entries, in grid order.
    size_t openEntries() const;

    std::string owner_;
    int32_t perPage_;
    int32_t pages_;
    GridRows rows_;
    std::vector<ItemVoPtr> items_;
    int32_t size_ = 0;
    int32_t pageNum_ = 0;
    rt::LimitNotice gridNotice_;
};
