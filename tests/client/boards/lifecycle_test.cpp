// The screen life cycle: binding on the first showing, hooks at every
// showing and leaving, the full-screen list and its notifications, and the
// properties other parts reach by path.
#include "BoardsFixture.h"
#include "rt/core/Exposable.h"
#include "rt/core/Runtime.h"
#include "view/Tab/TabBar.h"

namespace boards {
namespace {

using Strings = std::vector<std::string>;

// Adds nothing to the fixture; the name groups the tests. They compare two records: log, where the
// test boards write their hooks as "name:hook", and recorder, which holds the notifications sent.
// Both are cleared between steps so that a check sees one step only.
class LifecycleTest : public BoardsTest {};

// Binding the skin, placing it and the first resize happen once. Each later showing runs only init
// and initAfterShow, and each leaving runs unInit.
TEST_F(LifecycleTest, ShowHideShowRunsTheHooksInOrder) {
    auto b = board("A");
    auto d = descriptor("A");
    show(d);
    EXPECT_EQ(log, (Strings{"A:initBoardUI", "A:setPosition", "A:initBeforeShow", "A:init", "A:boardAddToStageHandle",
                            "A:resize:none", "A:initAfterShow"}));
    EXPECT_TRUE(b->hasComponent());
    EXPECT_TRUE(b->isStage());
    EXPECT_TRUE(layers->hasBoard(b->viewComponent().get()));
    EXPECT_EQ(bars(*recorder), (Strings{"false"}));

    log.clear();
    send(EventConst::HIDE_UI, std::string("A"));
    EXPECT_EQ(log, (Strings{"A:unInit"}));
    EXPECT_FALSE(b->isStage());
    EXPECT_FALSE(layers->hasBoard(b->viewComponent().get()));

    log.clear();
    // Kept to compare with the view after the second showing; the same pointer means the skin
    // wasn't built again.
    auto skin = b->viewComponent();
    show(d);
    EXPECT_EQ(log, (Strings{"A:init", "A:initAfterShow"}));
    EXPECT_EQ(b->viewComponent(), skin) << "the skin is kept, not rebuilt";
    EXPECT_EQ(bars(*recorder), (Strings{"false"})) << "the load bar is hidden at the first showing only";

    // Resizes reach the screen whether it is open or not.
    log.clear();
    // The size is the design size, yet the resize is still reported. The log marks it "event",
    // while the resize in the first showing came without one and is marked "none".
    stage->resize(800, 480);
    send(EventConst::HIDE_UI, std::string("A"));
    stage->resize(800, 480);
    EXPECT_EQ(log, (Strings{"A:resize:event", "A:unInit", "A:resize:event"}));
}

// Showing an open board is not a close and a reopen: init runs again without an unInit before it.
// A hook that adds something in init must therefore bear being called twice in a row.
TEST_F(LifecycleTest, SecondShowOfAnOpenBoardRaisesItAndRunsTheShowingAgain) {
    auto a = board("A");
    auto b = board("B");
    auto da = descriptor("A"), db = descriptor("B");
    show(da);
    show(db);
    EXPECT_LT(indexInBoards(a->boardParent.get()), indexInBoards(b->boardParent.get()));
    log.clear();
    show(da);
    EXPECT_EQ(log, (Strings{"A:init", "A:initAfterShow"}));
    EXPECT_GT(indexInBoards(a->boardParent.get()), indexInBoards(b->boardParent.get()));
}

TEST_F(LifecycleTest, FullScreenBoardsListAndPauseTheScene) {
    auto a = board("A");
    auto b = board("B");
    auto da = descriptor("A"), db = descriptor("B");
    show(da);
    show(da);
    // A reference to the live list, not a copy, so the checks further down see what closing
    // changes.
    auto& open = BaseBoardMediator::openMediatorArray();
    EXPECT_EQ(open, (std::vector<BaseBoardMediator*>{a.get()})) << "listed once";
    // The second showing adds no entry to the list but sends both notifications again, hence two
    // of each.
    EXPECT_EQ(recorder->named(EventConst::PAUSED_ANIMATION_MOBILE).size(), 2u);
    EXPECT_EQ(recorder->named(EventConst::TASK_SEARCH_FOR_STOP).size(), 2u);

    show(db);
    recorder->clear();
    a->hide();
    EXPECT_EQ(open, (std::vector<BaseBoardMediator*>{b.get()}));
    auto paused = recorder->named(EventConst::PAUSED_ANIMATION_MOBILE);
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(*paused[0]->bodyAs<bool>(), false) << "resumed although another full-screen board is open";

    // Closing by "REMOVE_ALLBOARD" runs the same clean-up without hide.
    recorder->clear();
    log.clear();
    sendWithoutBody(EventConst::REMOVE_ALLBOARD);
    EXPECT_TRUE(open.empty());
    // Only B was still open; A, which was hidden before, doesn't get a second unInit.
    EXPECT_EQ(log, (Strings{"B:unInit"}));
    ASSERT_EQ(recorder->named(EventConst::PAUSED_ANIMATION_MOBILE).size(), 1u);
}

// The list and the two scene notifications belong to full-screen boards; a small window leaves all
// three alone.
TEST_F(LifecycleTest, OtherFrameKindsStayOutOfTheList) {
    auto s = board("S", [](TestBoard& t) {
        t.setBgType(BoardFrame::SmallWindow);
        t.bgWidth = 300;
    });
    auto d = descriptor("S", "SmallBoardSkin");
    show(d);
    EXPECT_TRUE(BaseBoardMediator::openMediatorArray().empty());
    EXPECT_TRUE(recorder->named(EventConst::PAUSED_ANIMATION_MOBILE).empty());
    EXPECT_TRUE(recorder->named(EventConst::TASK_SEARCH_FOR_STOP).empty());
}

TEST_F(LifecycleTest, CloseButtonHidesTheBoard) {
    auto b = board("A");
    auto d = descriptor("A");
    show(d);
    log.clear();
    // Ten units inside the button's corner. The button's own position serves as a stage position
    // because a full-screen frame lies at x 0.
    auto p = toStage(b->closeBtn->x() + 10, b->closeBtn->y() + 10);
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
    EXPECT_EQ(log, (Strings{"A:unInit"}));
    EXPECT_FALSE(b->isStage());
}

TEST_F(LifecycleTest, ControlsAreReachableByPropertyPath) {
    auto b = board("A", [](TestBoard& t) {
        // Needed for the helpBtn path: without a help id before the frame, no help button is made.
        t.setHelpID(0);
        t.menuTabBarInit({"one", "two", "three"});
    });
    auto d = descriptor("A");
    show(d);
    EXPECT_EQ(rt::resolvePath(b.get(), "closeBtn"), b->closeBtn.get());
    EXPECT_EQ(rt::resolvePath(b.get(), "helpBtn"), b->helpBtn.get());
    EXPECT_EQ(rt::resolvePath(b.get(), "boardParent"), b->boardParent.get());
    EXPECT_EQ(rt::resolvePath(b.get(), "menuTabBar"), b->menuTabBar.get());
    EXPECT_EQ(rt::resolvePath(b.get(), "menuTabBar.tab2"), b->menuTabBar->getBar(2).get());
    // Tabs count from 0, so three tabs end at tab2, and a path to a missing one gives null.
    EXPECT_EQ(rt::resolvePath(b.get(), "menuTabBar.tab3"), nullptr);
    EXPECT_EQ(rt::resolvePath(b.get(), "menuTabBar.tab0.label"),
              b->menuTabBar->getBar(0)->getChildByName("label").get());
}

TEST_F(LifecycleTest, TabBarReportsAndMarksTheChosenTab) {
    auto b = board("A", [](TestBoard& t) {
        // Makes the tab bar report its first tab while the board is being built, without a tap.
        t.tabIsInitDispatchEvent = true;
        t.menuTabBarInit({"one", "two"});
    });
    auto d = descriptor("A");
    show(d);
    EXPECT_EQ(log[1], "A:tab:0") << "reported while the board is built";
    auto bar = b->menuTabBar;
    EXPECT_EQ(bar->x(), b->baseBoardTitle->x() + b->baseBoardTitle->width());
    // Lets a frame pass, because the tabs change their look later than the choice itself. Frame 2
    // is the chosen look, frame 1 the plain one.
    rt::Runtime::get().advance(40);
    EXPECT_EQ(bar->getBar(0)->currentFrame(), 2);
    EXPECT_EQ(bar->getBar(1)->currentFrame(), 1);

    log.clear();
    auto tab1 = bar->getBar(1);
    // The tab lies inside the bar and the frame, so its point is converted to global coordinates
    // for the pointer.
    auto p = tab1->localToGlobal({10, 10});
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
    EXPECT_EQ(log, (Strings{"A:tab:1"}));
    EXPECT_EQ(bar->getBar(0)->currentFrame(), 2) << "the look changes one frame later";
    rt::Runtime::get().advance(40);
    EXPECT_EQ(bar->getBar(0)->currentFrame(), 1);
    EXPECT_EQ(bar->getBar(1)->currentFrame(), 2);
    // The log isn't cleared before this tap, so a size of 1 means that only the earlier tap was
    // reported.
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
    EXPECT_EQ(log.size(), 1u) << "a tap on the selected tab reports nothing";
}

}  // namespace
}  // namespace boards
