#pragma once
// A fixed grid of numbered slots for item cells: slot index = row x columns
// + column, the server's position of an item within a page. A cell goes into
// the slot of its index, is found again by slot or by item instance number,
// and the slot under a point can be told for a drop. Cells stay in their
// slots until removed; the grid never moves a cell.
//
// Rows are made, all slots empty, the first time an operation touches them.
// Every search walks rows from 0 upward and, within a row, columns from 0
// upward; the first match wins. Slots are found by arithmetic on the index.
//
// An invisible background (w x h at creation) makes the empty parts of the
// grid take taps. With auto height, the background grows after an add to
// cover every row up to the last one holding a cell, and shrinks after a
// removal to that height, never below the height given at creation.
#include <memory>
#include <stdexcept>
#include <vector>

#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "view/layout/GridItemView.h"

// Raised by addItemAt on a taken slot; the grid stays as it was.
class GridSlotTaken : public std::runtime_error {
public:
    GridSlotTaken() : std::runtime_error("该位置已经存在格子了") {}
};

class GridView : public rt::Sprite {
public:
    using Cell = std::shared_ptr<GridItemView>;
    using Row = std::vector<Cell>;

    GridView(double w, double h, int columns, int cellWidth, int cellHeight, int hGap, int vGap,
             bool autoHeight = true);
    ~GridView() override;

    double w = 0, h = 0;

    // Puts the cell into the slot and returns it. Throws GridSlotTaken when
    // the slot holds a cell. A negative index counts as row 0; an index
    // whose column falls outside the row places nothing (null).
    Cell addItemAt(int index, Cell cell);
    // Puts the cell into the first empty slot (rows 0 to ceil(cells /
    // columns) are searched) and returns it, or null.
    Cell addItem(Cell cell);
    // Empties the slot of the cell's index when it holds the cell; null
    // when the row was never made or the cell is not there.
    Cell removeItem(const Cell& cell);
    // Empties the slot when it holds an item cell and returns it.
    Cell removeItemAt(int index);
    // Removes the first item cell whose item has that instance number.
    Cell removeItemById(int32_t number);
    // The item cell in the slot, or null (also for other cells).
    Cell findItemAt(int index) const;
    // The first item cell whose item has that instance number, or null.
    Cell findItemByNumber(int32_t number) const;
    // Every cell, of every kind, in slot order.
    std::vector<Cell> getItems() const;
    // The slot under a point of the grid's own space; a point in a gap
    // belongs to the cell left of it or above it.
    int getGridIndex(double x, double y) const;

    const std::vector<Row>& gridArray() const { return rows_; }
    int columns() const { return columns_; }
    int hGap() const { return hGap_; }
    int vGap() const { return vGap_; }
    // The background's size.
    double backgroundHeight() const { return bgHeight_; }

private:
    enum class Change { Add, Remove };
    Row& rowAt(int row);
    // Slot of an index: the row (0 for negative) and the column.
    static void slotOf(int index, int columns, int& row, int& column);
    const Cell* slotAt(int index) const;
    Cell* slotAt(int index);
    Cell emptySlot(Cell& slot);
    void adjustBackground(Change change);
    void drawBackground();

    int columns_;
    int cellWidth_, cellHeight_, hGap_, vGap_;
    bool autoHeight_;
    double bgHeight_;
    std::vector<Row> rows_;
    std::shared_ptr<rt::Shape> background_;
};
