// Tabbed boards and scene panels: which page hooks run when, help per page,
// the drag strip with its clamp, and the sliding panel.
#include "BoardsFixture.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameMvc/Mediator/ComponenetManagerMediator.h"
#include "GameMvc/Mediator/DragUIMediator.h"
#include "GameMvc/Mediator/OpenCloseUIMediator.h"
#include "rt/core/Runtime.h"
#include "tool/XmlConvertTool.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/HelpToolTip.h"
#include "view/ToolTip/TipText.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace boards {
namespace {

using Strings = std::vector<std::string>;

// Pages are built from a name alone, so they reach the running test's log through this pointer. It
// owns nothing and the hooks use it unchecked, so it has to point at a live log before the first
// page is initialised.
Strings* pageLog = nullptr;

// Every override runs the base hook first and writes its entry afterwards, so an entry means that
// the base part has finished. Keep that order: the expected sequences below depend on it.
class TestPage : public ComponentBaseMediator {
public:
    explicit TestPage(const std::string& name) : ComponentBaseMediator(name) {}
    void init(std::shared_ptr<rt::DisplayObject> view) override {
        ComponentBaseMediator::init(view);
        pageLog->push_back(getMediatorName() + ":init");
    }
    void show() override {
        ComponentBaseMediator::show();
        pageLog->push_back(getMediatorName() + ":show");
    }
    void hide() override {
        ComponentBaseMediator::hide();
        pageLog->push_back(getMediatorName() + ":hide");
    }
};

// The cases fill this by position, so the order of the fields is part of its use: {false, true,
// true, {}} means no auto show, a report at creation, tabs made after the pages, no help.
struct PageSetup {
    bool initAutoShow = true;
    bool reportAtCreation = false;
    // Decides whether a report sent while the tabs are being made comes before or after the pages
    // have been handed over.
    bool tabsAfterPages = false;
    // One help id for each tab, by tab index. An entry of 0 takes the help off that page, and an
    // empty list leaves the board without a help id.
    std::vector<int> helpIds;
};

class PagedBoard : public ComponenetManagerMediator {
public:
    PagedBoard(const std::string& name, PageSetup setup) : ComponenetManagerMediator(name), setup_(std::move(setup)) {}
    using ComponenetManagerMediator::showMediator;

protected:
    // Both flags and the help ids are set before tabs or pages are made, so whatever reads them
    // during that work finds the values of the case.
    void initBoardUI() override {
        const Strings titles{"one", "two", "three"};
        initAutoShow = setup_.initAutoShow;
        tabIsInitDispatchEvent = setup_.reportAtCreation;
        helpIds = setup_.helpIds;
        // The first id is set by hand so that page 0 has its help from the start: {321, 454, 0}
        // gives 321 here, and the later entries come in as tabs are chosen.
        if (!setup_.helpIds.empty()) setHelpID(setup_.helpIds[0]);
        if (!setup_.tabsAfterPages) setTabStr(titles);
        setChildNames({"page0", "page1", "page2"});
        // Names and children pair up by index: P2 drives the child "page2", which is childMcs()[2]
        // in the tests.
        setMediatorNames({page<TestPage>("P0"), page<TestPage>("P1"), page<TestPage>("P2")});
        if (setup_.tabsAfterPages) setTabStr(titles);
    }

private:
    PageSetup setup_;
};

class PagesTest : public BoardsTest {
protected:
    void SetUp() override {
        BoardsTest::SetUp();
        pageLog = &log;
        d = descriptor("Paged", "PagedBoardSkin");
    }
    // The registered name must equal the one in the descriptor, since showing goes from the
    // descriptor to the board by that name.
    std::shared_ptr<PagedBoard> paged(PageSetup s) {
        auto b = std::make_shared<PagedBoard>("Paged", std::move(s));
        rt::Facade::getInstance().registerMediator(b);
        return b;
    }
    // Presses and releases at one point 5 units inside the tab, converted to global coordinates,
    // so the choice goes through real hit testing and not through a call on the bar.
    void tapTab(PagedBoard& b, int i) {
        auto p = b.menuTabBar->getBar(i)->localToGlobal({5, 5});
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }
    BoardDescriptor d;
};

// Shows a fresh board for each setup and compares the whole log, so an extra or a missing hook
// fails as well as a wrong order.
TEST_F(PagesTest, PageSequencesAtTheFirstShowing) {
    struct Case {
        const char* name;
        PageSetup setup;
        Strings log;
    };
    // With both ways of showing switched on, P0 gets one hide and then show twice in a row, so a
    // page's show has to bear being repeated without a hide between.
    const Case cases[] = {
        {"auto show, silent bar", {true, false, false, {}}, {"P0:init", "P0:show"}},
        {"shown by the bar's report", {false, true, true, {}}, {"P0:init", "P0:show"}},
        {"auto show and a report after the pages",
         {true, true, true, {}},
         {"P0:init", "P0:hide", "P0:show", "P0:show"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts the surroundings anew and tears them down at its end. The test
        // framework calls TearDown once more after the loop, so it has to bear a second run.
        start();
        pageLog = &log;
        auto b = paged(c.setup);
        d = descriptor("Paged", "PagedBoardSkin");
        show(d);
        EXPECT_EQ(log, c.log);
        // P2 is registered although the log holds no entry for it: registering a page and
        // initialising it are separate steps, and the second waits until the page is needed.
        EXPECT_TRUE(rt::Facade::getInstance().hasMediator("P2")) << "every page is registered";
        EXPECT_TRUE(b->childMcs()[0]->visible());
        EXPECT_FALSE(b->childMcs()[1]->visible());
        TearDown();
    }
}

TEST_F(PagesTest, ClosedOnAPageOpensOnItAgain) {
    auto b = paged({});
    show(d);
    tapTab(*b, 2);
    EXPECT_EQ(b->currentMediator()->getMediatorName(), "P2");
    EXPECT_FALSE(b->childMcs()[0]->visible());
    EXPECT_TRUE(b->childMcs()[2]->visible());

    // Drops the entries of opening and tapping, so the next comparison sees the hooks of closing
    // alone. P1 was never shown and must not appear there.
    log.clear();
    b->hide();
    // Every page ever shown is hidden; the current one is drawn again.
    EXPECT_EQ(log, (Strings{"P0:hide", "P2:hide"}));
    EXPECT_TRUE(b->childMcs()[2]->visible());
    EXPECT_FALSE(b->childMcs()[1]->visible());

    log.clear();
    show(d);
    // P2 was initialised by the tap, so opening the board again brings a show and no second init.
    EXPECT_EQ(log, (Strings{"P2:show"}));
    EXPECT_FALSE(b->childMcs()[0]->visible());
    EXPECT_FALSE(b->childMcs()[1]->visible());
}

TEST_F(PagesTest, HelpTextFollowsThePage) {
    // The help texts come from the game's own tables, so the resource root must be set before the
    // board or the expectations ask for a text.
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    auto b = paged({true, false, false, {321, 454, 0}});
    show(d);
    // Stops the test here when there is no button, because the lines below dereference it.
    ASSERT_TRUE(b->helpBtn);
    EXPECT_TRUE(HelpToolTip::registered(*b->helpBtn));
    EXPECT_EQ(TipText::get(*b->helpBtn), InfoXmlUtild::getClientInfo(321));
    tapTab(*b, 1);
    EXPECT_EQ(TipText::get(*b->helpBtn), InfoXmlUtild::getClientInfo(454));
    tapTab(*b, 2);
    EXPECT_FALSE(HelpToolTip::registered(*b->helpBtn)) << "an entry of 0 removes the help";
    XmlConvertTool::setResourceRoot("");
}

class TestPanel : public DragUIMediator {
public:
    TestPanel() : DragUIMediator("TestPanel") {}
    using DragUIMediator::dragRectangle;
};

// Makes a 200 x 100 skin. With a strip it also has a child "dragSp" that covers x 150 to 190 and y
// 50 to 90 of the skin.
std::shared_ptr<rt::Sprite> panelSkin(bool withStrip) {
    auto s = rt::make<rt::Sprite>();
    s->graphics().beginFill(0x404040);
    s->graphics().drawRect(0, 0, 200, 100);
    if (withStrip) {
        auto strip = rt::make<rt::Sprite>();
        strip->setName("dragSp");
        // The fill has alpha 0: the strip can't be seen but still takes the pointer, which the
        // press at (160, 60) relies on.
        strip->graphics().beginFill(0, 0);
        strip->graphics().drawRect(0, 0, 40, 40);
        strip->setPosition(150, 50);
        s->addChild(strip);
    }
    return s;
}

TEST_F(PagesTest, PanelDragIsClampedAndEndsAtAnyRelease) {
    auto panel = std::make_shared<TestPanel>();
    auto skin = panelSkin(false);
    skin->setPosition(100, 100);
    main->sceneContainer->addChild(skin);
    panel->initUI(skin);
    // The skin brought no strip, so the panel has made one as wide as the skin, at the top where
    // the press below lands.
    ASSERT_TRUE(panel->dragStrip());
    EXPECT_DOUBLE_EQ(panel->dragStrip()->width(), 200);
    EXPECT_DOUBLE_EQ(panel->dragStrip()->height(), DragUIMediator::STRIP_HEIGHT);

    // Press on the strip 10 right of the panel's corner, move: the panel follows.
    stage->pointerDown(110, 105);
    EXPECT_TRUE(panel->dragging());
    // The pointer moves by 100 both ways, so the corner goes from (100, 100) to (200, 200),
    // keeping the grip of 10 and 5 from the press.
    stage->pointerMove(210, 205);
    EXPECT_DOUBLE_EQ(skin->x(), 200);
    EXPECT_DOUBLE_EQ(skin->y(), 200);
    // Against the right and bottom edges it stops with its edge on the stage edge.
    stage->pointerMove(790, 470);
    // Unclamped, the corner would lie at 790 - 10 = 780 and 470 - 5 = 465. The clamp holds it at
    // 600 and 380, the stage size less the panel size.
    EXPECT_DOUBLE_EQ(skin->x(), 800 - 200);
    EXPECT_DOUBLE_EQ(skin->y(), 480 - 100);
    stage->pointerMove(-50, -50);
    // Here the unclamped corner would be (-60, -55), and the clamp stops it at 0 on both axes.
    EXPECT_DOUBLE_EQ(skin->x(), 0);
    EXPECT_DOUBLE_EQ(skin->y(), 0);
    // Resting against the bottom right corner with the pointer far off the
    // strip: releasing there still ends the drag.
    stage->pointerMove(790, 470);
    stage->pointerUp(790, 470);
    EXPECT_FALSE(panel->dragging());
    stage->pointerMove(300, 300);
    EXPECT_DOUBLE_EQ(skin->x(), 800 - 200) << "no longer follows the pointer";
    EXPECT_DOUBLE_EQ(skin->y(), 480 - 100);

    // A press while dragging is off does nothing.
    panel->allowDrag = false;
    // The press is taken relative to where the panel now rests, so it does hit the strip and only
    // allowDrag can be what refuses it.
    stage->pointerDown(skin->x() + 5, skin->y() + 5);
    EXPECT_FALSE(panel->dragging());
    stage->pointerUp(skin->x() + 5, skin->y() + 5);
}

TEST_F(PagesTest, PanelUsesItsOwnStrip) {
    auto panel = std::make_shared<TestPanel>();
    auto skin = panelSkin(true);
    main->sceneContainer->addChild(skin);
    panel->initUI(skin);
    EXPECT_EQ(panel->dragStrip()->name(), "dragSp");
    EXPECT_EQ(skin->numChildren(), 1) << "no strip is made";
    // The skin lies at the origin, so (5, 5) is on the panel but outside "dragSp", while (160, 60)
    // further down is inside it.
    stage->pointerDown(5, 5);
    EXPECT_FALSE(panel->dragging()) << "the top of the skin is no strip here";
    stage->pointerUp(5, 5);
    stage->pointerDown(160, 60);
    EXPECT_TRUE(panel->dragging());
    stage->pointerUp(160, 60);
}

class TestSlider : public OpenCloseUIMediator {
public:
    TestSlider() : OpenCloseUIMediator("TestSlider") {}
    // Calls the handler directly, so the test can slide the panel without a tap on a button.
    void open() { openHandler(); }
    void close() { closeHandler(); }
};

// The content's place in the skin is the open position, and the panel slides it between there and
// a closed position above the mask.
TEST_F(PagesTest, SlidingPanelMovesItsContentUnderTheMask) {
    auto skin = rt::make<rt::Sprite>();
    auto content = rt::make<rt::Sprite>();
    content->setName("containerSp");
    content->graphics().beginFill(0x808080);
    content->graphics().drawRect(0, 0, 180, 90);
    content->setPosition(10, 30);
    skin->addChild(content);
    for (const char* n : {"openButton", "closeButton"}) {
        auto b = rt::make<rt::Sprite>();
        b->setName(n);
        skin->addChild(b);
    }
    main->sceneContainer->addChild(skin);
    auto slider = std::make_shared<TestSlider>();
    slider->initUI(skin);
    EXPECT_EQ(slider->openPoint, (rt::Point{10, 30}));
    // The closed y is minus the content's height of 90, not 30 - 90 = -60. The x stays as it was.
    EXPECT_EQ(slider->closePoint, (rt::Point{10, -90}));
    ASSERT_TRUE(slider->maskSp);
    EXPECT_EQ(content->mask(), slider->maskSp);
    EXPECT_FALSE(slider->openButton->visible());
    EXPECT_FALSE(slider->closeButton->visible());

    slider->close();
    // After 250 ms the slide must be under way, strictly between both ends. At 550 ms in total it
    // must have arrived exactly.
    rt::Runtime::get().advance(250);
    EXPECT_LT(content->y(), 30);
    EXPECT_GT(content->y(), -90);
    rt::Runtime::get().advance(300);
    EXPECT_DOUBLE_EQ(content->y(), -90);
    slider->open();
    rt::Runtime::get().advance(550);
    EXPECT_DOUBLE_EQ(content->y(), 30);
}

}  // namespace
}  // namespace boards
