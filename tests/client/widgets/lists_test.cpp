// The scroll bar, the page bar, the virtual list and the list layout.
#include "GameLogic/Event/ScrollEvent.h"
#include "WidgetsFixture.h"
#include "rt/text/TextField.h"
#include "view/comm/HPageBar.h"
#include "view/comm/VScrollBar.h"
#include "view/layout/ListView.h"
#include "view/layout/VList.h"

namespace widgets {
namespace {

// Adds nothing to WidgetsTest; it gives the tests of the scroll bar and the page bar a suite of
// their own.
class ScrollBarTest : public WidgetsTest {};

TEST_F(ScrollBarTest, PositionStaysInRangeAndChangesAreAnnounced) {
    VScrollBar bar(skin("ScrollBarSkin"));
    std::vector<double> seen;
    bar.addEventListener(ScrollEvent::SCROLL_CHANGE,
                         [&](rt::Event& e) { seen.push_back(e.as<ScrollEvent>()->scroll()); });
    // A negative maximum is held at 0, so the range of positions is never empty.
    bar.setMaxScroll(-3);
    EXPECT_EQ(bar.maxScroll(), 0);
    bar.setMaxScroll(10);
    bar.setCurrentScroll(12);
    bar.setCurrentScroll(10);  // unchanged: no event
    bar.subScroll();
    bar.setMaxScroll(4);  // lowered without an event
    EXPECT_EQ(bar.currentScroll(), 4);
    bar.setCurrentScroll(-1);
    // 12 is cut to 10, subScroll() steps to 9, and -1 is cut to 0. The move to 4, forced by the
    // lower maximum, is missing because it is silent: a listener that mirrors the position must
    // read it again after setMaxScroll().
    EXPECT_EQ(seen, (std::vector<double>{10, 9, 0}));
}

TEST_F(ScrollBarTest, EveryPolicyHidesTheBar) {
    auto s = skin("ScrollBarSkin");
    VScrollBar bar(s);
    EXPECT_EQ(bar.scrollPolicy(), "auto");
    bar.setScrollPolicy(ScrollPolicy::ON);
    EXPECT_FALSE(s->visible());
    // Showing the bar by hand lasts until the next setMaxScroll(), so code that wants it visible
    // has to show it after the maximum is written.
    bar.setVisible(true);
    bar.setMaxScroll(3);
    EXPECT_FALSE(s->visible()) << "the policy applies again at every write of maxScroll";
    EXPECT_EQ(bar.scrollPolicy(), "on");
}

TEST_F(ScrollBarTest, ThumbIsSizedAndPlacedOnTheTrack) {
    auto s = skin("ScrollBarSkin");
    VScrollBar bar(s);
    auto thumb = s->getChildByName("thumb");
    bar.setMaxScroll(4);
    EXPECT_DOUBLE_EQ(thumb->height(), 40);  // 200 / (4 + 1), above the least height 20
    bar.setCurrentScroll(2);
    // The track starts at y 20 and the thumb has 200 - 40 = 160 pixels to travel in 4 steps, so
    // position 2 puts it at 20 + 80 = 100.
    EXPECT_DOUBLE_EQ(thumb->y(), 20 + (200 - 40) / 4.0 * 2);
    // 200 / 101 would be under 2 pixels, so the drawn height of 20 takes over.
    bar.setMaxScroll(100);
    EXPECT_DOUBLE_EQ(thumb->height(), 20) << "never below the height drawn in the skin";
}

TEST_F(ScrollBarTest, AHeldArrowStepsOnceThenEvery200Ms) {
    auto s = skin("ScrollBarSkin");
    VScrollBar bar(s);
    bar.setMaxScroll(20);
    s->setVisible(true);  // the bar never shows itself; make it reachable
    auto down = s->getChildByName("downButton");
    auto p = centre(*down);
    stage->pointerMove(p.x, p.y);
    stage->pointerDown(p.x, p.y);
    // The first step comes with the press itself, before any time has passed.
    EXPECT_EQ(bar.currentScroll(), 1);
    // 600 ms hold three repeats of 200 ms, which takes the position from 1 to 4. The same wait
    // after the release adds nothing, so letting go must stop the repeat.
    wait(600);
    EXPECT_EQ(bar.currentScroll(), 4);
    stage->pointerUp(p.x, p.y);
    wait(600);
    EXPECT_EQ(bar.currentScroll(), 4);
}

TEST_F(ScrollBarTest, PageBarCountsPages) {
    HPageBar bar(skin("PageBarSkin"));
    auto text = std::dynamic_pointer_cast<rt::TextField>(bar.skin()->getChildByName("pageText"));
    EXPECT_EQ(text->text(), "1/1");
    EventLog log;
    log.watch(bar, {"change"});
    tap(*bar.skin()->getChildByName("preButton"));
    EXPECT_TRUE(log.seen.empty()) << "page 1 ignores the back button";
    bar.setMaxPage(7);
    bar.setCurrentPage(3);
    EXPECT_EQ(text->text(), "3/7");
    // The last-page button goes to 7, and the next button then has nowhere to go and raises no
    // event.
    tap(*bar.skin()->getChildByName("maxButton"));
    tap(*bar.skin()->getChildByName("nextButton"));
    EXPECT_EQ(bar.currentPage(), 7);
    bar.setCurrentPage(5);
    bar.setMaxPage(3);
    EXPECT_EQ(bar.currentPage(), 3);
    EXPECT_EQ(text->text(), "3/3");
    // Zeros are accepted without an event: the log keeps its four entries, and the first-page
    // button still leads to page 1.
    bar.setMaxPage(0);
    bar.setCurrentPage(0);
    EXPECT_EQ(log.seen.size(), 4u);  // 3, 7, 5, then 3 by the new last page
    tap(*bar.skin()->getChildByName("minButton"));
    EXPECT_EQ(bar.currentPage(), 1);
}

// Builds lists of TestCell and reads back which rows they show, so the tests can compare row
// numbers and not look at cells one by one.
class VListTest : public WidgetsTest {
protected:
    // The third argument is the gap between cells, 0 here so that rows lie exactly 40 pixels
    // apart. sameHeight chooses between cells reused by whole rows and one cell per row scrolled
    // by pixels.
    std::unique_ptr<VList> list(const char* skinName = "ListSkin", bool sameHeight = true) {
        return std::make_unique<VList>(skin(skinName), VList::cellClass<TestCell>(), 0, sameHeight);
    }
    // The rows the cells in view show, in child order.
    static std::vector<int> shown(const VList& l) {
        // The cast is unchecked and holds because the lists here are built with TestCell or a
        // class derived from it.
        std::vector<int> out;
        for (const auto& c : l.listGroup()->children()) out.push_back(static_cast<TestCell*>(c.get())->row());
        return out;
    }
    // Both ends are included: range(0, 5) is six rows.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
};

TEST_F(VListTest, ViewportIsTheDrawnBoarderClippedAndBelowEverything) {
    auto l = list();
    // The rectangle comes from what is drawn in the skin, not from the rows. Its height of 220
    // fits five and a half cells of 40, the number behind the row counts further down.
    EXPECT_EQ(l->viewport(), (rt::Rect{0, 0, 200, 220}));
    auto boarder = l->skin()->getChildByName("boarder");
    EXPECT_EQ(boarder->scrollRect(), l->viewport());
    EXPECT_EQ(static_cast<rt::Sprite*>(boarder.get())->numChildren(), 1) << "only the cells' group";
    EXPECT_EQ(l->skin()->getChildIndex(boarder.get()), 1) << "just above the slide pad";
    ASSERT_TRUE(l->scrollBar());
}

// Same height, 40-pixel cells in a 220-pixel viewport.
TEST_F(VListTest, EdgeCases) {
    struct Case {
        const char* what;
        int rows;
        int scrollTo;
        int replaceWith;  // -1: keep the rows
        int maximum;
        std::vector<int> shown;
    };
    // At the top six cells are needed, the sixth cut in half. The maximum counts whole rows: 20 -
    // 5 = 15, and from there rows 15 to 19 fill five cells. Replaced by 8 rows the maximum falls
    // to 3 and pulls the position from 15 down with it; 30 rows leave position 10 as it was.
    const Case cases[] = {
        {"empty", 0, 0, -1, 0, {}},
        {"one row", 1, 0, -1, 0, {0}},
        {"shorter than the viewport", 3, 5, -1, 0, {0, 1, 2}},
        {"top of twenty", 20, 0, -1, 15, range(0, 5)},
        {"scrolled to the end", 20, 15, -1, 15, range(15, 19)},
        {"past the end", 20, 40, -1, 15, range(15, 19)},
        {"replaced by fewer rows while scrolled", 20, 15, 8, 3, range(3, 7)},
        {"replaced by none while scrolled", 20, 15, 0, 0, {}},
        {"replaced by more rows while scrolled", 20, 10, 30, 25, range(10, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = list();
        l->setDataProvider(rows(c.rows));
        // The target goes in unchecked, so 40 of 20 rows tests that the bar itself cuts it to 15.
        l->scrollBar()->setCurrentScroll(c.scrollTo);
        if (c.replaceWith >= 0) l->setDataProvider(rows(c.replaceWith));
        EXPECT_EQ(l->scrollBar()->maxScroll(), c.maximum);
        EXPECT_EQ(shown(*l), c.shown);
        // Children lie from top to bottom starting at 0 whatever the position: with equal heights
        // the cells take on other rows and the group does not move.
        double y = 0;
        for (const auto& cell : l->listGroup()->children()) {
            EXPECT_EQ(cell->y(), y);
            y += 40;
        }
        root->removeChildren();
    }
}

TEST_F(VListTest, CellsOutOfViewAreRecycledAndReused) {
    auto l = list();
    l->setDataProvider(rows(20));
    ASSERT_EQ(l->listGroup()->numChildren(), 6);
    // Held by the test as well, so it can still be examined after the list has taken it off.
    auto sixth = std::static_pointer_cast<TestCell>(l->listGroup()->getChildAt(5));
    // The end of the list needs five cells instead of six, so exactly one goes to the pool; going
    // back to the top needs six again and takes it out.
    l->scrollBar()->setCurrentScroll(15);
    EXPECT_EQ(sixth->recycled, 1) << "the sixth cell of the earlier view is taken out";
    EXPECT_EQ(l->pooled(), 1u);
    l->scrollBar()->setCurrentScroll(0);
    EXPECT_EQ(l->pooled(), 0u) << "the pool serves before a new cell is made";
    EXPECT_EQ(sixth->parent(), l->listGroup().get());
}

TEST_F(VListTest, SelectionFollowsTheRowNotTheCell) {
    auto l = list();
    l->setDataProvider(rows(20));
    int selects = 0;
    l->addEventListener("select", [&](rt::Event&) { ++selects; });
    // The index is stored although no cell shows the row, so selected() can be null while
    // selectedIndex() is valid. Callers must check the pointer.
    l->setSelectedIndex(12);
    EXPECT_EQ(l->selected(), nullptr) << "row 12 is out of view";
    l->scrollBar()->setCurrentScroll(10);
    ASSERT_TRUE(l->selected());
    EXPECT_EQ(static_cast<TestCell*>(l->selected().get())->row(), 12);
    EXPECT_TRUE(static_cast<TestCell*>(l->selected().get())->selected());
    EXPECT_EQ(selects, 0) << "coming into view marks the cell without an event";

    // The view starts at row 10, so the child at index 3 shows row 13.
    auto third = l->listGroup()->getChildAt(3);  // row 13
    tap(*third);
    EXPECT_EQ(l->selectedIndex(), 13);
    EXPECT_EQ(l->selected(), third);
    EXPECT_EQ(selects, 1);
    l->scrollBar()->setCurrentScroll(0);
    EXPECT_EQ(l->selected(), nullptr) << "the cell now shows another row";
    // Cells are reused for other rows, so the mark has to be cleared as a cell changes its row;
    // otherwise an unselected row would show as selected.
    for (const auto& c : l->listGroup()->children()) EXPECT_FALSE(static_cast<TestCell*>(c.get())->selected());

    l->setDataProvider({});
    EXPECT_EQ(l->listGroup()->numChildren(), 0);
    EXPECT_EQ(l->selectedIndex(), 13) << "an empty row list clears nothing else";
}

TEST_F(VListTest, ATapOnACellWithoutDataSelectsNothing) {
    auto l = list();
    l->setDataProvider(rows(3));
    // Recycling by hand leaves the cell in the group but without data, the state in which a tap
    // must not change the index from -1.
    static_cast<TestCell*>(l->listGroup()->getChildAt(1).get())->recycle();
    tap(*l->listGroup()->getChildAt(1));
    EXPECT_EQ(l->selectedIndex(), -1);
}

TEST_F(VListTest, SlidesMoveFourTenthsOfARowPerPixel) {
    auto l = list();
    l->setDataProvider(rows(20));
    // Ten pixels are four rows. Sliding down by 10 from position 3 would give -1 and is held at 0.
    l->scrollBar()->setCurrentScroll(3);
    l->slide(10);
    EXPECT_EQ(l->position(), 0);
    l->slide(-10);
    EXPECT_EQ(l->position(), 4);
    l->slide(-10);
    EXPECT_EQ(l->position(), 8);
    // The result is cut down to a whole row, which makes single pixels uneven: 8 + 0.4 stays 8,
    // while 8 - 0.4 = 7.6 becomes 7.
    l->slide(-1);
    EXPECT_EQ(l->position(), 8) << "a pixel up moves nothing";
    l->slide(1);
    EXPECT_EQ(l->position(), 7) << "a pixel down moves one row back";
}

TEST_F(VListTest, ATouchSlideAndTheWheelScroll) {
    auto l = list();
    l->setDataProvider(rows(20));
    stage->pointerDown(100, 150);
    // Each move counts from the one before it, 10 pixels and so 4 rows at a time.
    stage->pointerMove(100, 140);
    stage->pointerMove(100, 130);  // 20 pixels up: 8 rows
    stage->pointerUp(100, 130);
    EXPECT_EQ(l->position(), 8);
    // The wheel goes one row per notch, a positive delta towards the top.
    stage->wheel(100, 100, 1);
    EXPECT_EQ(l->position(), 7);
    stage->wheel(100, 100, -1);
    stage->wheel(100, 100, -1);
    EXPECT_EQ(l->position(), 9);
}

TEST_F(VListTest, WithoutAScrollBarTheListShowsItsFirstRows) {
    auto l = list("ListSkinWithoutBar");
    l->setDataProvider(rows(20));
    // Without a bar there is nothing to hold a position, so the slide is dropped and the list
    // stays at 0.
    l->slide(-100);
    EXPECT_EQ(l->position(), 0);
    EXPECT_EQ(shown(*l), range(0, 5));
}

// A cell that opens: twice as high after a tap.
class OpeningCell : public TestCell {
public:
    // Redraws first and announces afterwards: the list restacks on the event and must find the new
    // height of 80 by then.
    void open() {
        graphics().clear();
        graphics().beginFill(0x406080);
        graphics().drawRect(0, 0, 200, 80);
        graphics().endFill();
        dispatchEvent(IListCell::MEASURE_CHILD, true);
    }
};

TEST_F(VListTest, VariableHeightScrollsByPixelsAndRestacks) {
    VList l(skin("ListSkin"), VList::cellClass<OpeningCell>(), 5, false);
    l.setDataProvider(rows(10));
    EXPECT_EQ(l.listGroup()->numChildren(), 10) << "every row has a cell";
    // Each row takes 40 + 5 pixels, with no gap after the last: 450 - 5 - 220 = 225 pixels of
    // travel. One step of the bar is a cell and its gap, 45.
    EXPECT_EQ(l.scrollBar()->maxScroll(), 10 * 45 - 5 - 220);
    EXPECT_EQ(l.scrollBar()->scrollStep(), 45);
    l.scrollBar()->setCurrentScroll(100);
    // Here the position is in pixels and the whole group is moved up by it.
    EXPECT_EQ(l.listGroup()->y(), -100);
    static_cast<OpeningCell*>(l.listGroup()->getChildAt(0).get())->open();
    // The opened cell is 80 high and the gap is 5, so the next starts at 85; the maximum grows by
    // the same 40 pixels.
    EXPECT_EQ(l.listGroup()->getChildAt(1)->y(), 85);
    EXPECT_EQ(l.scrollBar()->maxScroll(), 10 * 45 + 40 - 5 - 220);
    // The factor of 0.4 is the same as for rows, but applied to pixels: 10 up moves from 100 to
    // 104.
    l.slide(-10);
    EXPECT_EQ(l.position(), 104);
    tap(*l.listGroup()->getChildAt(2));
    EXPECT_EQ(l.selectedIndex(), 2);
}

TEST(ListView, GridWrapsAtItsWidth) {
    ListView grid(180, 20, 8, ListView::G);
    grid.IntervalY = 4;
    std::vector<std::shared_ptr<rt::Sprite>> kids;
    for (int i = 0; i < 4; ++i) {
        auto s = rt::make<rt::Sprite>();
        s->graphics().beginFill(0);
        // The fraction in the width shows whether columns are cut to whole pixels; with 40.6 kept,
        // the second would start at 48.6.
        s->graphics().drawRect(0, 0, 40.6, 30);
        grid.addChild(s);
        kids.push_back(s);
    }
    EXPECT_EQ(kids[1]->x(), 48);  // column width 40 (cut), + 8
    // It would start at 144 and end at 184, past the grid's 180, so it opens a second line at 30 +
    // 4 = 34.
    EXPECT_EQ(kids[2]->x(), 96);
    EXPECT_EQ(kids[3]->x(), 0) << "a fourth would reach 184";
    EXPECT_EQ(kids[3]->y(), 34);
    // Taking out the first moves the others up by one place, and the fourth now fits the first
    // line, ending at 136.
    grid.removeChild(kids[0]);
    EXPECT_EQ(kids[1]->x(), 0);
    EXPECT_EQ(kids[3]->x(), 96);
    EXPECT_EQ(kids[3]->y(), 0);
}

TEST(ListView, RowAndColumnCloseTheirGaps) {
    for (const char* direction : {ListView::H, ListView::V}) {
        SCOPED_TRACE(direction);
        ListView list(100, 20, 10, direction);
        std::vector<std::shared_ptr<rt::Sprite>> kids;
        // Unequal sizes show that each child starts after the one before it: 30 + 10 = 40, then 40
        // + 50 + 10 = 100. Without the first they start at 0 and 60.
        for (double size : {30.0, 50.0, 20.0}) {
            auto s = rt::make<rt::Sprite>();
            s->graphics().beginFill(0);
            s->graphics().drawRect(0, 0, size, size);
            list.addChild(s);
            kids.push_back(s);
        }
        const bool h = std::string(direction) == ListView::H;
        // Reads the coordinate along the list, so the same numbers serve for the row and the
        // column.
        auto along = [h](const rt::DisplayObject& o) { return h ? o.x() : o.y(); };
        EXPECT_EQ(along(*kids[1]), 40);
        EXPECT_EQ(along(*kids[2]), 100);
        list.removeChild(kids[0]);
        EXPECT_EQ(along(*kids[1]), 0);
        EXPECT_EQ(along(*kids[2]), 60);
        EXPECT_EQ(list.removeChild(kids[0]), nullptr) << "not a child any more";
        EXPECT_EQ(list.removeChildAt(5), nullptr);
        // The two failed removals must leave the remaining items untouched.
        EXPECT_EQ(list.items().size(), 2u);
    }
}

TEST(ListView, FixedSizeReportsItsOwnSize) {
    ListView list(300, 60, 5, ListView::H);
    // The list now reports the 300 by 60 it was constructed with, though its children cover just
    // 85 by 40.
    list.isFixedSize = true;
    auto a = rt::make<rt::Sprite>(), b = rt::make<rt::Sprite>();
    a->graphics().beginFill(0);
    a->graphics().drawRect(0, 0, 40, 40);
    b->graphics().beginFill(0);
    b->graphics().drawRect(0, 0, 40, 40);
    list.addChild(a);
    list.addChild(b);
    EXPECT_EQ(list.width(), 300);
    EXPECT_EQ(list.height(), 60);
    EXPECT_EQ(b->x(), 45) << "a row lines up by its children also with a fixed size";
}

}  // namespace
}  // namespace widgets
