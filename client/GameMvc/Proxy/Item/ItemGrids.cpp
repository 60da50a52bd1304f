/*
 * Stores item records in a vector whose position is the grid index, and keeps the number of open
 * grids apart from the vector's length. Changes go through addItem, removeItemAt, moveItem and
 * packup, which keep a stored record's index equal to its position. Ownership queries walk the
 * whole vector, while room queries stop at openEntries. The records are shared pointers, so query
 * results refer to the stored records themselves and edits through them show up here.
 */
#include "GameMvc/Proxy/Item/ItemGrids.h"

#include <algorithm>
#include <unordered_map>

#include "VO/EquipVo.h"

ItemGrids::ItemGrids(std::string owner, int32_t perPage, int32_t pages, GridRows rows)
    : owner_(std::move(owner)), perPage_(perPage), pages_(pages), rows_(rows) {}

void ItemGrids::setSize(int32_t n) {
    const int64_t bound = gridLimit.value();
    if (n > bound) {
        gridNotice_.passed(gridLimit, owner_ + ": " + std::to_string(n) + " grids are more than the client keeps; " +
                                          "the grids beyond them stay closed");
        n = static_cast<int32_t>(bound);
    } else {
        gridNotice_.reset();
    }
    // A negative size becomes 0, since the casts to size_t below would make it enormous.
    size_ = std::max(n, 0);
    // Grows only: lowering the size from 40 to 30 leaves entries 30 to 39 and their records in
    // place.
    if (items_.size() < static_cast<size_t>(size_)) items_.resize(static_cast<size_t>(size_));
    pageNum_ = pages_;
}

ItemVoPtr ItemGrids::addItem(const ItemVoPtr& item) {
    if (!item) return nullptr;
    // Checked before the resize below, so a huge index cannot make the vector grow without bound.
    if (item->index < 0 || item->index >= gridLimit.value()) {
        gridNotice_.passed(gridLimit, owner_ + ": item " + std::to_string(item->number) + " names grid " +
                                          std::to_string(item->index) + ", outside the grids the client keeps; " +
                                          "it is dropped");
        return nullptr;
    }
    gridNotice_.reset();
    const auto at = static_cast<size_t>(item->index);
    // A record may arrive for a grid that is not open, or before any size is set; the entries grow
    // to reach it but size_ stays as it was.
    if (items_.size() <= at) items_.resize(at + 1);
    items_[at] = item;
    return item;
}

ItemVoPtr ItemGrids::removeItemAt(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
    // The record leaves with its old index still in it; a caller that stores it again has to set
    // the new one first, as moveItem does.
    ItemVoPtr item = std::move(items_[static_cast<size_t>(index)]);
    items_[static_cast<size_t>(index)] = nullptr;
    return item;
}

bool ItemGrids::moveItem(int32_t from, int32_t to) {
    ItemVoPtr moving = findItemByIndex(from);
    // The target is held against the bound and not the open size, so a closed grid is accepted.
    if (!moving || to < 0 || to >= gridLimit.value()) return false;
    // Both grids are emptied before either record is stored, so neither overwrites the other. With
    // `from` equal to `to`, both pointers name the same record, which ends up back in its grid.
    ItemVoPtr other = removeItemAt(to);
    removeItemAt(from);
    moving->index = to;
    addItem(moving);
    if (other) {
        other->index = from;
        addItem(other);
    }
    return true;
}

void ItemGrids::packup(const std::vector<std::pair<int32_t, int32_t>>& order) {
    std::unordered_map<int32_t, ItemVoPtr> byNumber;
    for (const auto& item : items_) {
        if (item) byNumber.emplace(item->number, item);  // the first of a number, as findItemByNumber
    }
    // Sized to the open grids, so records in closed grids survive only if they are listed, and
    // list entries beyond the size are ignored.
    std::vector<ItemVoPtr> next(static_cast<size_t>(size_));
    const size_t listed = std::min(order.size(), next.size());
    for (size_t p = 0; p < listed; ++p) {
        auto found = byNumber.find(order[p].first);
        // An unknown number leaves a gap instead of pulling later records forward: with [[7, 5],
        // [9, 2]] and only 7 held, grid 0 gets 7 with stack 5 and grid 1 stays empty.
        if (found == byNumber.end()) continue;
        const ItemVoPtr& item = found->second;
        item->currentStack = order[p].second;
        item->index = static_cast<int32_t>(p);
        next[p] = item;
    }
    items_ = std::move(next);
}

ItemVoPtr ItemGrids::findItemByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

ItemVoPtr ItemGrids::findItemByNumber(int32_t number) const {
    for (const auto& item : items_) {
        if (item && item->number == number) return item;
    }
    return nullptr;
}

template <class Keep>
std::vector<ItemVoPtr> ItemGrids::records(Keep keep) const {
    std::vector<ItemVoPtr> out;
    for (const auto& item : items_) {
        if (item && keep(*item)) out.push_back(item);
    }
    return out;
}

std::vector<ItemVoPtr> ItemGrids::getItemById(int32_t id) const {
    return records([id](const ItemVo& item) { return item.id == id; });
}

int32_t ItemGrids::getItemCountById(int32_t id) const {
    int64_t count = 0;
    for (const auto& item : items_) {
        // Stacks with a countdownTime of 0 or -1 are left out here though getItemById still
        // returns them, so the two can disagree about the same id.
        if (item && item->id == id && (item->countdownTime == -2 || item->countdownTime > 0))
            count += item->currentStack;
    }
    // Summed in 64 bits and clamped, so a very large total stops at the int32 limit instead of
    // wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

std::vector<ItemVoPtr> ItemGrids::getItemsByType(int32_t type) const {
    return records([type](const ItemVo& item) { return item.type == type; });
}

std::vector<ItemVoPtr> ItemGrids::getItemsByTypes(const std::vector<int32_t>& types) const {
    return records(
        [&types](const ItemVo& item) { return std::find(types.begin(), types.end(), item.type) != types.end(); });
}

std::vector<ItemVoPtr> ItemGrids::getItemsByTypes1(const std::vector<int32_t>& types, int32_t showType) const {
    return records([&](const ItemVo& item) {
        if (std::find(types.begin(), types.end(), item.type) == types.end()) return false;
        // showType filters equipment only; other listed types pass whatever its value.
        if (item.type != 1) return true;
        // Null for a type 1 record that is not an EquipVo; such a record passes under showType 1
        // alone.
        const auto* equip = dynamic_cast<const EquipVo*>(&item);
        switch (showType) {
        case 1: return true;
        case 2: return equip && equip->strengthEnabled;
        case 3: return equip && equip->resolveEnabled;
        default: return false;
        }
    });
}

std::vector<PageCell> ItemGrids::getCurrentItems() const {
    std::vector<PageCell> page;
    const int64_t start = int64_t(perPage_) * currentPage;
    for (int32_t k = 0; k < perPage_; ++k) {
        const int64_t p = start + k;
        PageCell cell;
        cell.index = static_cast<int32_t>(p);
        if (p >= 0 && static_cast<size_t>(p) < items_.size()) cell.item = items_[static_cast<size_t>(p)];
        // With 20 grids a page, page 1 and size 25, cells 20 to 24 are open, 25 gets state 1 and
        // 26 to 39 get 0. A record left in a closed grid is shown as a record, without a closed
        // state.
        if (!cell.item && p >= size_) cell.closedState = p == size_ ? 1 : 0;
        page.push_back(std::move(cell));
    }
    return page;
}

bool ItemGrids::isCurrentPath(int32_t index) const {
    const int64_t start = int64_t(perPage_) * currentPage;
    return index >= start && index < start + perPage_;
}

// The smaller of the two, because entries can outnumber the open grids after a size cut or an
// early record.
size_t ItemGrids::openEntries() const { return std::min(items_.size(), static_cast<size_t>(size_)); }

namespace {

// The room a grid has for an item: an empty one its stack limit, a stack of
// the same id what it lacks of its own limit (negative when above it).
int64_t roomIn(const ItemVoPtr& there, const ItemVo& item) {
    if (!there) return item.maxStack;
    return there->id == item.id ? int64_t(there->maxStack) - there->currentStack : 0;
}

}  // namespace

int32_t ItemGrids::getGridSizeByItem(const ItemVo& item, int32_t count) const {
    (void)count;
    int64_t room = 0;
    // For a stack limit of 99, an empty grid and a stack of 95 give 99 + 4 = 103. A stack above
    // its limit lowers the sum.
    for (size_t i = 0; i < openEntries(); ++i) room += roomIn(items_[i], item);
    return static_cast<int32_t>(std::clamp<int64_t>(room, INT32_MIN, INT32_MAX));
}

bool ItemGrids::checkItemIsSplit(const ItemVo& item, int32_t count) const {
    int64_t room = 0;
    for (size_t i = 0; i < openEntries(); ++i) {
        room += roomIn(items_[i], item);
        // Stops at the first grid where the running sum suffices, so an overfull stack further on
        // no longer counts against it. With no open grid the answer is false for any count.
        if (room >= count) return true;
    }
    return false;
}

GridTotals ItemGrids::getGridData(int32_t lastId) const {
    GridTotals totals;
    if (!rows_) return totals;
    for (const GridVOPtr& row : rows_(size_, lastId)) {
        if (!row) continue;
        // Table ids start at 1, so size_ + 1 is the next grid to open. Its time is left out, but
        // its rewards, cost and place in the length still count.
        if (row->id != size_ + 1) totals.totalTime += row->time;
        totals.totalArmyVotes += row->armyVotes;
        totals.totalExp += row->exp;
        totals.totalGold += row->gold;
        ++totals.length;
    }
    return totals;
}

bool ItemGrids::hasEmptyGrid() const {
    for (size_t i = 0; i < openEntries(); ++i) {
        if (!items_[i]) return true;
    }
    return false;
}
