// Window frames by kind, at the design screen and at 1280 x 720 (stage
// 853 x 480), with titles, help buttons and the mask that the kind implies.
#include "BoardsFixture.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/HelpToolTip.h"

namespace boards {
namespace {

// Checks where a board's frame puts its parts. SetUp is emptied so that a test picks its own
// screen size with start; it then makes a test board, gives it a descriptor, shows it and reads
// positions from the board's public controls. Whatever shapes the frame (kind, window width,
// title, help id) goes into the lambda given to board, because the frame is built at the first
// showing and later changes don't rebuild it. Two of the loops call TearDown at the end of a pass
// so that the next start begins afresh.
class FrameTest : public BoardsTest {
protected:
    void SetUp() override {}
};

// Expected values of one screen size. width and height are screen pixels; the rest is in stage
// units, where 1280 x 720 becomes 853 x 480. viewScale holds for both axes.
struct Geometry {
    int width, height;
    double borderX, viewX, viewY, viewScale;
};

TEST_F(FrameTest, FullScreenWindowAtTwoScreenSizes) {
    // The test skin sits at (20, 60) and is 700 x 380.
    const Geometry cases[] = {
        {800, 480, 12, 20, 60, 1},
        // 853 wide: border 12 + (853 - 800) / 2; the view scaled by 0.9 and
        // moved down by half the 38 it lost; x = (853 - 630) / 2.
        {1280, 720, 38.5, 111.5, 79, 0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        start(c.width, c.height);
        auto b = board("A");
        auto d = descriptor("A");
        show(d);
        ASSERT_TRUE(b->boardParent);
        // The border keeps its 776 x 418 at both sizes and is only centred: 800 - 776 leaves 12 on
        // each side, 853 - 776 leaves 38.5.
        EXPECT_DOUBLE_EQ(b->windowBorder->x(), c.borderX);
        EXPECT_DOUBLE_EQ(b->windowBorder->y(), 50);
        EXPECT_DOUBLE_EQ(b->windowBorder->width(), 776);
        EXPECT_DOUBLE_EQ(b->windowBorder->height(), 418);
        EXPECT_DOUBLE_EQ(b->windowBg()->width(), GameConst::STAGE_WIDTH);
        EXPECT_DOUBLE_EQ(b->closeBtn->x(), GameConst::STAGE_WIDTH - b->closeBtn->width());
        EXPECT_DOUBLE_EQ(b->closeBtn->y(), 0);
        const auto& v = b->viewComponent();
        EXPECT_DOUBLE_EQ(v->scaleX(), c.viewScale);
        EXPECT_DOUBLE_EQ(v->scaleY(), c.viewScale);
        // Compared with a tolerance, because 0.9 has no exact binary form and the scaled sizes may
        // be off in the last digits.
        EXPECT_NEAR(v->x(), c.viewX, 1e-9);
        EXPECT_NEAR(v->y(), c.viewY, 1e-9);
        EXPECT_DOUBLE_EQ(b->boardParent->x(), 0);
        // Bottom to top: background, border, view, title bar, close button.
        auto* f = b->boardParent.get();
        // An assertion rather than an expectation: the indexes 0 to 4 read below exist only if the
        // count is right.
        ASSERT_EQ(f->numChildren(), 5);
        EXPECT_EQ(f->getChildAt(0), b->windowBg());
        EXPECT_EQ(f->getChildAt(1), b->windowBorder);
        EXPECT_EQ(f->getChildAt(2), v);
        EXPECT_EQ(f->getChildAt(3), b->baseBoardTitle);
        EXPECT_EQ(f->getChildAt(4), b->closeBtn);
        EXPECT_EQ(b->closeBtn->name(), "closeBtn");
        TearDown();
    }
}

// Two ways to centre on the 853 wide stage. The first board keeps the default frame, so its 700
// wide skin is scaled to 630 and must land at 111.5; the second has kind CentredView, whose skin
// keeps its own size of 300 x 200 and lands at 276.5, 140.
TEST_F(FrameTest, CentredViewAndAutoCentreOnAWideScreen) {
    start(1280, 720);
    auto a = board("A", [](TestBoard& t) { t.autoCenterX = true; });
    auto da = descriptor("A");
    show(da);
    EXPECT_NEAR(a->viewComponent()->x(), (853 - 630) / 2.0, 1e-9);

    auto c = board("C", [](TestBoard& t) { t.setBgType(BoardFrame::CentredView); });
    auto dc = descriptor("C", "SmallBoardSkin");
    show(dc);
    EXPECT_DOUBLE_EQ(c->viewComponent()->x(), (853 - 300) / 2.0);
    EXPECT_DOUBLE_EQ(c->viewComponent()->y(), (480 - 200) / 2.0);
    // The button goes to the stage's right edge, not to that of the centred view, which ends at
    // 576.5.
    EXPECT_DOUBLE_EQ(c->closeBtn->x(), 853 - c->closeBtn->width());
    EXPECT_EQ(c->baseBoardTitle->parent(), nullptr) << "no title bar on kind 4";
    EXPECT_EQ(c->closeBtn->parent(), c->boardParent.get());
}

TEST_F(FrameTest, SmallWindowIsCentredAndMasked) {
    start(800, 480);
    auto s = board("S", [](TestBoard& t) {
        t.setBgType(BoardFrame::SmallWindow);
        t.bgWidth = 360;
        t.setTitle("背包");
    });
    auto d = descriptor("S", "SmallBoardSkin");  // asks for no mask
    show(d);
    EXPECT_DOUBLE_EQ(s->minWindowBorder->width(), 360);
    // The button's x counts from the window's left edge, since the whole frame is moved by
    // boardParent, here to 220.
    EXPECT_DOUBLE_EQ(s->closeBtn->x(), 360 - s->closeBtn->width());
    // Measured before the title bar and buttons: the window skin is the widest.
    EXPECT_DOUBLE_EQ(s->boardParent->x(), (800 - 360) / 2.0);
    auto title = std::dynamic_pointer_cast<rt::TextField>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s->baseBoardTitle)->getChildByName("titleText"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "背包") << "a title written before the frame shows once it is built";
    EXPECT_TRUE(layers->hasMask()) << "kind 2 writes isMask";
    // Index plus one: the mask lies directly below the window, with no other view between them.
    EXPECT_EQ(indexInBoards(layers->dimMask().get()) + 1, indexInBoards(s->boardParent.get()));
}

// A width of 0 means none given, and the window then takes the view's right edge: 10 + 300 = 310.
// A given width is used as it is, even 200, which is narrower than the view's reach. The height
// comes from the view's bottom in each case.
TEST_F(FrameTest, SmallWindowHoldsItsViewWithOrWithoutAGivenWidth) {
    // The test skin sits at (10, 80) and is 300 x 200: it reaches 310 right
    // and 280 down.
    struct Case {
        int givenWidth;
        double windowWidth;
    };
    const Case cases[] = {{0, 310}, {360, 360}, {200, 200}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.givenWidth));
        start(800, 480);
        const std::string name = "W" + std::to_string(n++);
        auto s = board(name, [&c](TestBoard& t) {
            t.setBgType(BoardFrame::SmallWindow);
            t.bgWidth = c.givenWidth;
        });
        auto d = descriptor(name, "SmallBoardSkin");
        show(d);
        ASSERT_TRUE(s->minWindowBorder);
        EXPECT_DOUBLE_EQ(s->minWindowBorder->width(), c.windowWidth);
        EXPECT_DOUBLE_EQ(s->minWindowBorder->height(), 280 + BaseBoardMediator::WINDOW_MARGIN)
            << "the window reaches below the view's bottom";
        EXPECT_DOUBLE_EQ(s->closeBtn->x() + s->closeBtn->width(), c.windowWidth)
            << "the close button sits on the window's right edge";
        TearDown();
    }
}

// A kind that was written overrides the descriptor in both directions: SmallWindow turns the mask
// on, the other three turn it off. Only a board whose kind was never written follows its
// descriptor.
TEST_F(FrameTest, KindDecidesTheMaskOverTheDescriptor) {
    start(800, 480);
    struct Case {
        std::optional<BoardFrame> bgType;  // none: never written
        bool descriptorMask;
        bool masked;
    };
    const Case cases[] = {{BoardFrame::SmallWindow, false, true},
                          {BoardFrame::FullScreen, true, false},
                          {BoardFrame::Bare, true, false},
                          {BoardFrame::CentredView, true, false},
                          {std::nullopt, true, true},
                          {std::nullopt, false, false}};
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "B" + std::to_string(n++);
        SCOPED_TRACE(name);
        auto b = board(name, [c](TestBoard& t) {
            // An empty case must skip the call, not pass a default kind: even FullScreen, written
            // out, turns off a mask that the descriptor asks for.
            if (c.bgType) t.setBgType(*c.bgType);
            t.bgWidth = 300;
        });
        auto d = descriptor(name, "SmallBoardSkin", c.descriptorMask);
        show(d);
        EXPECT_EQ(layers->hasMask(), c.masked);
        // The rows share one stage, so each board is closed before the next; a mask left behind
        // would spoil the next row's result.
        b->hide();
        EXPECT_FALSE(layers->hasMask());
    }
}

// With kind Bare the view itself bears the name closeBtn, and REMOVE_ALLBOARD closes it. A plain
// view without that name stays in the layer, as RemoveAllBoardKeepLists shows with its K.
TEST_F(FrameTest, NoFrameBoardIsItsOwnCloseButton) {
    start(800, 480);
    auto b = board("N", [](TestBoard& t) { t.setBgType(BoardFrame::Bare); });
    auto d = descriptor("N", "SmallBoardSkin");
    show(d);
    const auto& v = b->viewComponent();
    EXPECT_EQ(v->name(), "closeBtn");
    EXPECT_EQ(v->parent(), b->boardParent.get());
    EXPECT_DOUBLE_EQ(v->x(), (800 - 300) / 2.0);
    EXPECT_DOUBLE_EQ(v->y(), (480 - 200) / 2.0);
    sendWithoutBody(EventConst::REMOVE_ALLBOARD);
    EXPECT_FALSE(b->isStage()) << "closed by REMOVE_ALLBOARD like a framed board";
}

TEST_F(FrameTest, HelpButtonFollowsTheHelpId) {
    start(800, 480);
    // A help id of 0 before the frame makes a help button without help.
    auto a = board("A", [](TestBoard& t) { t.setHelpID(0); });
    auto da = descriptor("A");
    show(da);
    ASSERT_TRUE(a->helpBtn);
    // The help button sits left of the close button with a gap of 5.
    EXPECT_DOUBLE_EQ(a->helpBtn->x(), a->closeBtn->x() - a->helpBtn->width() - 5);
    EXPECT_FALSE(HelpToolTip::registered(*a->helpBtn));

    // Without a help id before the frame there is no help button at all.
    auto b = board("B");
    auto db = descriptor("B");
    show(db);
    EXPECT_FALSE(b->helpBtn);
    // After the frame is built, a new help id is only stored: helpId returns 5, but no button
    // appears.
    b->setHelpID(5);
    EXPECT_FALSE(b->helpBtn);
    EXPECT_EQ(b->helpId(), 5);
}

// The frame made at the first showing is kept for the board's life, so writing another kind
// between two showings changes the mask but not the border, the title bar or the position of the
// parts.
TEST_F(FrameTest, FrameIsBuiltOnce) {
    start(800, 480);
    auto b = board("A");
    auto d = descriptor("A");
    show(d);
    auto frame = b->boardParent;
    b->hide();
    b->setBgType(BoardFrame::SmallWindow);
    show(d);
    EXPECT_EQ(b->boardParent, frame);
    EXPECT_TRUE(b->windowBorder) << "still the full-screen frame";
    EXPECT_TRUE(layers->hasMask()) << "but the kind changed the mask for later showings";
}

}  // namespace
}  // namespace boards
