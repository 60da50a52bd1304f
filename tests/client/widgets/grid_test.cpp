// Slot arithmetic of the grid: placing, finding, removing, the slot under a
// point, and the background of an auto-height grid.
#include "WidgetsFixture.h"
#include "view/Item/ItemView.h"
#include "view/layout/GridView.h"

namespace widgets {
namespace {

// 5 columns of 58 x 58 cells with gaps of 12, as the bag lays them out.
class GridTest : public WidgetsTest {
protected:
    // A cell and its gap take 58 + 12 = 70, the step behind the positions below. The last
    // constructor argument is left out, which gives the auto height.
    GridView grid{350, 58, 5, 58, 58, 12, 12};
    static std::shared_ptr<GridItemView> plain() { return rt::make<GridItemView>(58, 58); }
    static std::shared_ptr<ItemView> item(int32_t number) {
        auto vo = std::make_shared<ItemVo>();
        vo->number = number;
        return rt::make<ItemView>(vo);
    }
};

// Index 7 is row 7 / 5 = 1 and column 7 % 5 = 2, so x = 2 * 70 and y = 1 * 70. Rows are made as
// needed, hence two of them.
TEST_F(GridTest, ACellGoesToTheSlotOfItsIndex) {
    auto cell = plain();
    EXPECT_EQ(grid.addItemAt(7, cell), cell);
    EXPECT_EQ(cell->x(), 140);
    EXPECT_EQ(cell->y(), 70);
    EXPECT_EQ(cell->index, 7);
    EXPECT_EQ(cell->parent(), &grid);
    ASSERT_EQ(grid.gridArray().size(), 2u);
    EXPECT_EQ(grid.gridArray()[1][2], cell);

    auto other = plain();
    EXPECT_THROW(grid.addItemAt(7, other), GridSlotTaken);
    EXPECT_EQ(grid.gridArray()[1][2], cell) << "the cell already there stays";
    // The slot is checked before the cell is attached, so a refused cell has no parent.
    EXPECT_EQ(other->parent(), nullptr);
    try {
        grid.addItemAt(7, other);
    } catch (const GridSlotTaken& e) {
        EXPECT_STREQ(e.what(), "该位置已经存在格子了");
    }
    EXPECT_EQ(grid.addItemAt(-3, other), nullptr) << "a negative index is row 0, its column lies outside";
}

TEST_F(GridTest, TheFirstFreeSlotIsFilledFirst) {
    std::vector<std::shared_ptr<GridItemView>> row;
    for (int i = 0; i < 5; ++i) row.push_back(grid.addItem(plain()));
    EXPECT_EQ(row[4]->index, 4);
    EXPECT_EQ(grid.removeItem(row[2]), row[2]);
    EXPECT_EQ(row[2]->parent(), nullptr);
    auto next = grid.addItem(plain());
    EXPECT_EQ(next->index, 2);
    EXPECT_EQ(grid.addItem(plain())->index, 5);

    GridView fresh(350, 58, 5, 58, 58, 12, 12);
    auto stray = plain();
    // Index 12 means row 2, while a new grid has no such row; removal looks the cell up by its
    // index.
    stray->index = 12;
    EXPECT_EQ(fresh.removeItem(stray), nullptr) << "the row of the cell was never made";
}

TEST_F(GridTest, ItemCellsAreFoundBySlotAndNumber) {
    auto empty = plain();
    grid.addItemAt(0, empty);
    auto a = item(501), b = item(502);
    grid.addItemAt(3, a);
    grid.addItemAt(9, b);
    EXPECT_EQ(grid.findItemAt(0), nullptr) << "an empty-slot cell is not an item cell";
    EXPECT_EQ(grid.getItems(), (std::vector<GridView::Cell>{empty, a, b}));
    EXPECT_EQ(grid.findItemAt(3), a);
    EXPECT_EQ(grid.findItemByNumber(502), b);
    // Removal by slot takes out item cells only, so the plain cell in slot 0 stays, although
    // getItems() lists it.
    EXPECT_EQ(grid.removeItemAt(0), nullptr);
    EXPECT_EQ(empty->parent(), &grid);
    EXPECT_EQ(grid.removeItemById(502), b);
    EXPECT_EQ(grid.findItemAt(9), nullptr);
    EXPECT_EQ(grid.removeItemAt(3), a);
    EXPECT_EQ(grid.removeItemById(777), nullptr);
}

TEST_F(GridTest, TheSlotUnderAPoint) {
    // 130 / 70 gives column 1 and 75 / 70 gives row 1: 1 * 5 + 1 = 6. The column is not capped, so
    // x = 360 gives column 5 and index 5.
    EXPECT_EQ(grid.getGridIndex(130, 75), 6);
    EXPECT_EQ(grid.getGridIndex(65, 10), 0) << "a gap belongs to the cell left of it";
    EXPECT_EQ(grid.getGridIndex(10, 65), 0) << "and to the cell above it";
    EXPECT_EQ(grid.getGridIndex(360, 10), 5) << "right of the last column: the next row";
}

TEST_F(GridTest, AnAutoHeightBackgroundCoversEveryRowWithACell) {
    EXPECT_EQ(grid.backgroundHeight(), 58);
    grid.addItemAt(12, plain());  // row 2
    EXPECT_EQ(grid.backgroundHeight(), 3 * 58 + 2 * 12);
    EXPECT_GE(grid.height(), 3 * 58 + 2 * 12);
    // The height follows the last row with a cell, empty rows between included: row 4 needs 5 * 58
    // + 4 * 12 = 338. Removing that cell brings it back to row 2, at 198.
    auto low = grid.addItemAt(22, plain());  // row 4
    EXPECT_EQ(grid.backgroundHeight(), 5 * 58 + 4 * 12);
    grid.removeItem(low);
    EXPECT_EQ(grid.backgroundHeight(), 3 * 58 + 2 * 12);
    grid.removeItemAt(12);  // not an item cell: stays
    EXPECT_EQ(grid.backgroundHeight(), 3 * 58 + 2 * 12);

    // With auto height off the background keeps the given 100, even with a cell in row 4.
    GridView fixed(350, 100, 5, 58, 58, 12, 12, false);
    fixed.addItemAt(22, plain());
    EXPECT_EQ(fixed.backgroundHeight(), 100);
}

}  // namespace
}  // namespace widgets
