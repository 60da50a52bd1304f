/*
 * Keeps cells in a table of rows that grows downward on demand and mirrors it in the display list.
 * slotOf turns an index into row and column for adding, finding and removing alike. Both kinds of
 * change follow one order: the table first, then the display list, then adjustBackground, which
 * reads the table to find the last row in use. Removals end in emptySlot, so that order is kept in
 * one place.
 */
#include "view/layout/GridView.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Trace.h"

GridView::GridView(double width, double height, int columns, int cellWidth, int cellHeight, int hGap, int vGap,
                   bool autoHeight)
    : w(width),
      h(height),
      columns_(std::max(1, columns)),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      hGap_(hGap),
      vGap_(vGap),
      autoHeight_(autoHeight),
      bgHeight_(height) {
    // The trace reports the number as given; columns_ already holds at least 1, as slotOf divides
    // by it.
    if (columns < 1) rt::trace("GridView: a grid needs at least one column, got", columns);
    background_ = rt::make<rt::Shape>();
    addChild(background_);
    drawBackground();
}

GridView::~GridView() = default;

void GridView::drawBackground() {
    auto& g = background_->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 0.0001);
    g.drawRect(0, 0, w, bgHeight_);
    g.endFill();
}

// With 5 columns, index 12 gives row 2, column 2. Index -3 is lifted to row 0 and keeps column -3,
// which the callers' column test turns away.
void GridView::slotOf(int index, int columns, int& row, int& column) {
    row = static_cast<int>(std::floor(double(index) / columns));
    if (row < 0) row = 0;
    column = index - row * columns;
}

// Growing the table can move its rows in memory, so a Row reference obtained earlier must not be
// used after asking for a new row.
GridView::Row& GridView::rowAt(int row) {
    while (int(rows_.size()) <= row) rows_.emplace_back(size_t(columns_));
    return rows_[size_t(row)];
}

// Only looks: a row that was never made gives null and is not created, unlike with rowAt.
const GridView::Cell* GridView::slotAt(int index) const {
    int row = 0, column = 0;
    slotOf(index, columns_, row, column);
    if (row >= int(rows_.size()) || column < 0 || column >= columns_) return nullptr;
    return &rows_[size_t(row)][size_t(column)];
}

GridView::Cell* GridView::slotAt(int index) {
    int row = 0, column = 0;
    slotOf(index, columns_, row, column);
    if (row >= int(rows_.size()) || column < 0 || column >= columns_) return nullptr;
    return &rows_[size_t(row)][size_t(column)];
}

GridView::Cell GridView::addItemAt(int index, Cell cell) {
    if (!cell) return nullptr;
    int row = 0, column = 0;
    slotOf(index, columns_, row, column);
    if (column < 0 || column >= columns_) {
        rt::trace("GridView: slot", index, "lies outside the grid's columns");
        return nullptr;
    }
    Cell& slot = rowAt(row)[size_t(column)];
    // Thrown before the cell or the slot is touched, so the caller can still place the cell
    // elsewhere.
    if (slot) throw GridSlotTaken();
    slot = cell;
    // With cells 60 wide and a gap of 4, column 2 starts at x = 128.
    cell->setPosition(column * (cellWidth_ + hGap_), row * (cellHeight_ + vGap_));
    cell->index = index;
    addChild(cell);
    adjustBackground(Change::Add);
    return cell;
}

GridView::Cell GridView::addItem(Cell cell) {
    if (!cell) return nullptr;
    int cells = 0;
    for (const Row& r : rows_)
        for (const Cell& c : r) cells += c ? 1 : 0;
    // One row more than the cells could fill if packed tightly, so an empty slot must turn up in
    // the search. With 5 columns and 5 cells, rows 0 and 1 offer 10 slots.
    const int lastRow = (cells + columns_ - 1) / columns_;
    for (int row = 0; row <= lastRow; ++row) {
        Row& r = rowAt(row);
        for (int column = 0; column < columns_; ++column)
            if (!r[size_t(column)]) return addItemAt(row * columns_ + column, std::move(cell));
    }
    return nullptr;
}

GridView::Cell GridView::emptySlot(Cell& slot) {
    // Moving the pointer out keeps the cell alive through removeChild and leaves the slot empty
    // for adjustBackground.
    Cell cell = std::move(slot);
    slot = nullptr;
    // A cell that has since been put into another container stays there.
    if (cell->parent() == this) removeChild(cell);
    adjustBackground(Change::Remove);
    return cell;
}

GridView::Cell GridView::removeItem(const Cell& cell) {
    if (!cell) return nullptr;
    int row = 0, column = 0;
    slotOf(cell->index, columns_, row, column);
    if (row >= int(rows_.size())) return nullptr;
    // The cell's index picks the row; within it the match is by pointer, whatever the column.
    for (Cell& slot : rows_[size_t(row)])
        if (slot == cell) return emptySlot(slot);
    return nullptr;
}

GridView::Cell GridView::removeItemAt(int index) {
    Cell* slot = slotAt(index);
    // Other kinds of cell stay in place here; removeItem takes out any kind.
    if (!slot || !*slot || !(*slot)->isItemView()) return nullptr;
    return emptySlot(*slot);
}

GridView::Cell GridView::findItemAt(int index) const {
    const Cell* slot = slotAt(index);
    if (!slot || !*slot || !(*slot)->isItemView()) return nullptr;
    return *slot;
}

GridView::Cell GridView::findItemByNumber(int32_t number) const {
    for (const Row& r : rows_)
        for (const Cell& c : r)
            if (c && c->isItemView()) {
                auto item = c->itemVo();
                if (item && item->number == number) return c;
            }
    return nullptr;
}

GridView::Cell GridView::removeItemById(int32_t number) {
    for (Row& r : rows_)
        for (Cell& c : r)
            if (c && c->isItemView()) {
                auto item = c->itemVo();
                if (item && item->number == number) return emptySlot(c);
            }
    return nullptr;
}

std::vector<GridView::Cell> GridView::getItems() const {
    std::vector<Cell> cells;
    for (const Row& r : rows_)
        for (const Cell& c : r)
            if (c) cells.push_back(c);
    return cells;
}

// With 60 x 60 cells, gaps of 4 and 5 columns, the point (130, 70) lies in column 2, row 1, which
// is slot 7. The column is not limited to the row's width, so the point has to lie within the
// columns for the slot to be the one under it.
int GridView::getGridIndex(double x, double y) const {
    const int column = static_cast<int>(std::floor(x / (cellWidth_ + hGap_)));
    const int row = static_cast<int>(std::floor(y / (cellHeight_ + vGap_)));
    return row * columns_ + column;
}

void GridView::adjustBackground(Change change) {
    if (!autoHeight_) return;
    // The last row that holds a cell, scanned from the last row down to row 1.
    int lastRow = 0;
    // Row 0 needs no scan: it is the answer when nothing is found further down.
    for (int row = int(rows_.size()) - 1; row >= 1 && lastRow == 0; --row)
        for (const Cell& c : rows_[size_t(row)])
            if (c) {
                lastRow = row;
                break;
            }
    // Gaps count only between rows: with height 60, gap 4 and last row 2 this is 3 * 60 + 2 * 4 =
    // 188.
    const double needed = (lastRow + 1) * double(cellHeight_) + lastRow * double(vGap_);
    double next = bgHeight_;
    // An add can only grow the background and a removal only shrink it, down to h at the least.
    // With h = 100 and 60 needed after a removal, it stops at 100.
    if (change == Change::Add) next = std::max(bgHeight_, needed);
    else next = std::max(h, std::min(bgHeight_, needed));
    if (next == bgHeight_) return;
    bgHeight_ = next;
    drawBackground();
}
