// The tutorial's step driver (StudyMediator) over the guides of
// fixtures/study/config/youngguidecfg.xml and a small screen of the tests'
// own ("StudyTestBoard"): target lookups, the blocker and its hole under
// real taps, the arrow's placement, the completion and its priority, the
// grow-up step it inserts, dialogue steps, drag hints, the reward button's
// request (read back byte for byte) and the layer after a wait gives up.

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "StageInput.h"
#include "TraceCapture.h"
#include "VO/PlayerValues.h"
#include "VO/TalkVO.h"
#include "WireFixture.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/EffectUtils.h"
#include "tool/XmlConvertTool.h"
#include "view/Tab/TabBar.h"
#include "view/guide/GuideArrowComponent.h"
#include "view/guide/GuideTipEffectUtil.h"

namespace hud {
namespace {

// Root that SetUp hands to XmlConvertTool, so guide ids resolve to the fixture configuration. The
// two tests that build the real HUD point it at res/ for that part and must come back to this root
// before they start a guide.
const std::string kStudyRoot = std::string(GAME_SOURCE_DIR) + "/tests/client/guide/fixtures/study/";

// The rectangle is drawn from the sprite's own origin, so x and y are the top left corner of what
// can be hit. box("btn", 100, 100, 40, 30) covers x 100 to 140 and y 100 to 130, which is where
// the tap point 120, 115 and the expected holes below come from.
std::shared_ptr<rt::Sprite> box(const char* name, double x, double y, double w, double h) {
    auto b = rt::make<rt::Sprite>();
    b->setName(name);
    b->graphics().beginFill(0x3366aa);
    b->graphics().drawRect(0, 0, w, h);
    b->graphics().endFill();
    b->setPosition(x, y);
    return b;
}

// A screen with a button, a hidden button, a panel with a control inside
// and a control it keeps to itself.
class TestBoard : public rt::Mediator {
public:
    static constexpr const char* NAME = "StudyTestBoard";
    // Three kinds of reach are set up here: btn, hidden and panel are both shown and exposed,
    // inner is reached only as a named child of panel, and secret is neither exposed nor added to
    // the view. Adding secret to either would spoil the lookup case that expects nothing for it.
    TestBoard() : rt::Mediator(NAME, rt::make<rt::Sprite>()) {
        auto* view = dynamic_cast<rt::Sprite*>(viewComponent().get());
        btn = box("btn", 100, 100, 40, 30);
        hidden = box("hidden", 200, 100, 40, 30);
        hidden->setVisible(false);
        panel = box("panel", 300, 200, 100, 100);
        // The position is local to panel, so on the stage this box starts at 310, 210. The
        // unmasked arrow test relies on the local value.
        inner = box("inner", 10, 10, 30, 20);
        panel->addChild(inner);
        secret = box("secretBtn", 0, 0, 10, 10);
        for (const auto& child : {btn, hidden, panel}) view->addChild(child);
        expose("btn", btn);
        expose("hidden", hidden);
        expose("panel", panel);
    }
    rt::Sprite* view() const { return dynamic_cast<rt::Sprite*>(viewComponent().get()); }
    std::shared_ptr<rt::Sprite> btn, hidden, panel, inner, secret;
};

class Study : public WireTest {
protected:
    // The order matters: the base set-up comes first because the driver is looked up in the facade
    // it leaves behind, and the board has to be both registered (lookups go by screen name) and
    // placed in boardContainer (strict lookups want it on the stage) before a guide starts.
    void SetUp() override {
        WireTest::SetUp();
        auto& f = rt::Facade::getInstance();
        study = rt::find<StudyMediator>();
        ASSERT_TRUE(study);
        ASSERT_EQ(study->component(), main->guideContainer) << "the layer manager hands over the guide layer";
        study->init();
        board = std::make_shared<TestBoard>();
        f.registerMediator(board);
        layers->boardContainer->addChild(board->viewComponent());
        // The dialogue box stays out of these tests: its requests are read.
        f.removeCommand(EventConst::SHOW_TALK);
        // Records these three notifications so that tests can count them and read their bodies.
        // DialogueStepsShowTheTalkAndCloseTheOtherBoards and the VIP test also call the callbacks
        // found in the logged talk requests, standing in for the dialogue box.
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SHOW_TALK, EventConst::REMOVE_ALLBOARD, EventConst::DO_STUDY},
            "StudyTestNotes");
        f.registerMediator(notes);
        XmlConvertTool::setResourceRoot(kStudyRoot);
        // Reads away whatever was sent during set-up. Later checks compare the whole list returned
        // by requests(), so a leftover entry would make them fail.
        requests();
    }
    // The tap hint is a shared instance and the flickers are stopped through a static call, so
    // neither ends with the fixture's own members. Both are stopped before the base class takes
    // its part down, or a running effect could reach into the next test.
    void TearDown() override {
        GuideTipEffectUtil::instance().reset();
        EffectUtils::stopAllFlicker();
        WireTest::TearDown();
    }
    // Builds a step by hand, outside the configured guide. Fields other than mediator and target
    // keep the defaults of YoungGuideVO, so each test sets just the ones it is about and passes
    // the step straight to a driver method.
    static YoungGuideVOPtr step(const std::string& mediator, const std::string& target) {
        auto s = std::make_shared<YoungGuideVO>();
        s->mediator = mediator;
        s->target = target;
        return s;
    }
    // Asks what a tap at this stage point would land on without sending an event, so the hole and
    // its edges can be probed without completing the step.
    rt::DisplayObject* hitAt(double x, double y) { return stage->hitTarget(x, y); }
    void tap(double x, double y) { testsupport::tapAt(*stage, x, y); }

    std::shared_ptr<StudyMediator> study;
    std::shared_ptr<TestBoard> board;
    std::shared_ptr<NoteLog> notes;
};

TEST_F(Study, TheGuideLayerHoldsTheDriversChildrenInOrderAllHidden) {
    const auto& layer = main->guideContainer;
    const std::vector<rt::DisplayObject*> expected = {study->container.get(),    study->guideArrow.get(),
                                                      study->formatArrow1.get(), study->formatArrow2.get(),
                                                      study->mouseMC.get(),      study->rewardBtn.get()};
    ASSERT_EQ(layer->numChildren(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(layer->getChildAt(int(i)).get(), expected[i]) << i;
    // Starts at 1 because index 0 is the driver's container, whose visibility is not part of this
    // check.
    for (size_t i = 1; i < expected.size(); ++i) EXPECT_FALSE(expected[i]->visible()) << i;
    EXPECT_EQ(study->rewardBtn->x(), GameConst::STAGE_WIDTH - StudyMediator::REWARD_FROM_RIGHT);
    EXPECT_EQ(study->rewardBtn->y(), StudyMediator::REWARD_Y);
    // The library's own classes, not stand-ins, and arrows that take no taps.
    for (const char* name : {"formatArrow1", "formatArrow2", "mouseMC", "rewardBtn"})
        EXPECT_TRUE(rt::createSkin(StudyMediator::LIBRARY, name)) << name;
    EXPECT_GT(study->rewardBtn->width(), 0);
    // The arrow has to be visible for this check to mean anything, since a hidden object is not
    // hit in any case. The loop then climbs from the hit object through its parents, because a tap
    // caught by a part inside the arrow would count as caught by the arrow too.
    study->guideArrow->setVisible(true);
    const rt::Rect arrow = study->guideArrow->getBounds(stage.get());
    for (auto* hit = hitAt(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2); hit; hit = hit->parent())
        EXPECT_NE(hit, study->guideArrow.get()) << "the arrow lets taps through";
    study->init();
    EXPECT_EQ(layer->numChildren(), int(expected.size())) << "built once";
}

TEST_F(Study, LookupsReachOnlyWhatTheScreensExpose) {
    // One lookup and its outcome. tolerant picks getTargetDisplayObjectArr1, which also accepts a
    // view off the stage and starts a wait when a path breaks before its last name:
    // "nothing.inner" waits, while "panel.nothing" fails at the end and just yields an empty list.
    struct Case {
        const char* name;
        std::string screen, target;
        bool onStage;
        bool tolerant;
        const char* found;  // the name of the first object found, "" for none
        bool waits;
    };
    const std::vector<Case> cases = {
        {"strict", TestBoard::NAME, "btn", true, false, "btn", false},
        {"strict, off the stage", TestBoard::NAME, "btn", false, false, "", false},
        {"tolerant, off the stage", TestBoard::NAME, "btn", false, true, "btn", false},
        {"the view itself", TestBoard::NAME, "", true, false, "", false},
        {"a path inside a member", TestBoard::NAME, "panel.inner", true, false, "inner", false},
        {"a member no table names", TestBoard::NAME, "secret", true, false, "", false},
        {"a screen nobody registered", "NoSuchMediator", "btn", true, false, "", false},
        {"two paths: the first comes first", TestBoard::NAME, "panel,btn", true, false, "panel", false},
        {"tolerant, missing inside the path", TestBoard::NAME, "nothing.inner", true, true, "", true},
        {"tolerant, missing at the end", TestBoard::NAME, "panel.nothing", true, true, "", false},
    };
    guide()->startStudyGuide(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopping drops the wait a previous case may have begun. Without it the tolerant
        // "nothing.inner" case would leave waiting() true for the case after it.
        guide()->stop();
        auto view = board->viewComponent();
        if (c.onStage) layers->boardContainer->addChild(view);
        else if (view->parent()) view->parent()->removeChild(view);
        auto s = step(c.screen, c.target);
        auto found = c.tolerant ? study->getTargetDisplayObjectArr1(*s) : study->getTargetDisplayObjectArr(*s);
        // The view is compared by identity because an empty target returns the screen's view
        // object itself, to which TestBoard gives no name. The empty found value in that row is
        // therefore not read.
        if (std::string(c.name) == "the view itself") {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], view);
        } else {
            EXPECT_EQ(found.empty() ? "" : found[0]->name(), c.found);
        }
        EXPECT_EQ(guide()->waiting(), c.waits);
    }
    // The table looks only at the first object found, so the number of results for a two-path
    // target is checked here. The last case left the view on the stage, which the strict lookup
    // needs.
    EXPECT_EQ(study->getTargetDisplayObjectArr(*step(TestBoard::NAME, "panel,btn")).size(), 2u);
}

// The hidden button is in the board's member table, so the lookup reaches it in both guides, and
// what differs is whether the step accepts an invisible target. While the step waits nothing is
// drawn, and once accepted the hole takes the button's box, 200, 100, 40 by 30, although the
// button is still hidden.
TEST_F(Study, AHiddenTargetWaitsUnlessTheStepAcceptsIt) {
    guide()->startStudyGuide(4);
    EXPECT_TRUE(guide()->waiting()) << "visible false and a hidden target";
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    guide()->startStudyGuide(5);
    EXPECT_FALSE(guide()->waiting());
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Common);
    EXPECT_EQ(study->hole(), (rt::Rect{200, 100, 40, 30}));
}

TEST_F(Study, ATapInTheHoleAdvancesOnceAndATapBesideShowsTheHint) {
    guide()->startStudyGuide(1);
    ASSERT_EQ(study->blocker(), StudyMediator::Blocker::Common);
    EXPECT_EQ(study->hole(), (rt::Rect{100, 100, 40, 30}));
    // The one shape: the hole reaches the button, anything else stops at
    // the guide layer, also right beside the hole's edges.
    EXPECT_EQ(hitAt(120, 115), board->btn.get());
    EXPECT_EQ(hitAt(101, 101), board->btn.get());
    // The hole spans x 100 to 140 and y 100 to 130. The first four points lie one pixel outside
    // its left, right, top and bottom edges, and the fifth is far away, so a hole that is slightly
    // too large on one side is noticed.
    for (auto [x, y] : {std::pair{99.0, 115.0}, {141.0, 115.0}, {120.0, 99.0}, {120.0, 131.0}, {600.0, 400.0}})
        EXPECT_EQ(hitAt(x, y), main->guideContainer.get()) << x << ", " << y;
    // The arrow stands above the button, pointing down, on top of the layer.
    auto arrow = study->guideArrow;
    EXPECT_TRUE(arrow->visible());
    EXPECT_EQ(arrow->type(), GuideArrowComponent::DOWN);
    EXPECT_EQ(arrow->parent(), main->guideContainer.get());
    EXPECT_EQ(main->guideContainer->getChildIndex(arrow.get()), main->guideContainer->numChildren() - 1);
    // The arrow is positioned by its centre: x is the middle of the button, 100 + 40 / 2, and y is
    // half the arrow's height above the button's top. An arrow 50 high would stand at y 75 with
    // its lower end on the button's edge.
    EXPECT_EQ(arrow->x(), 120);
    EXPECT_EQ(arrow->y(), 100 - std::floor(arrow->height() / 2));

    tap(600, 400);
    EXPECT_TRUE(GuideTipEffectUtil::instance().isRunning()) << "a tap beside shows the tap hint";
    EXPECT_EQ(guide()->taskStep(), 0) << "and does not advance";
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Common);

    tap(120, 115);
    EXPECT_EQ(guide()->taskStep(), 1);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_FALSE(arrow->visible());
    EXPECT_FALSE(study->watchingStage());
    // The second tap lands on the button itself, now that the blocker is gone. A completion
    // handler still attached to it would move the guide to step 2.
    tap(120, 115);
    EXPECT_EQ(guide()->taskStep(), 1) << "the handler went with the completion";

    // A watch left by a cleared step points nowhere once its target has
    // gone from the screen.
    auto again = step(TestBoard::NAME, "btn");
    study->change1(board->btn, again, true);
    study->clear();
    // The tap at 600, 400 above left the hint running. It is reset here so that the next two
    // checks see only what their own taps start.
    GuideTipEffectUtil::instance().reset();
    board->btn->setVisible(false);
    tap(600, 400);
    EXPECT_FALSE(GuideTipEffectUtil::instance().isRunning());
    board->btn->setVisible(true);
    tap(600, 400);
    EXPECT_TRUE(GuideTipEffectUtil::instance().isRunning()) << "the watch stays with the clear";
}

// The name of a direction is where the arrow points, so the arrow stands on the opposite side:
// "left" puts it right of the button. With an arrow 60 wide that gives x = 100 + 40 + 30 + 3 = 173
// and y = 100 + 15 - 4 = 111. A direction the driver does not know, such as "sideways", falls back
// to "down".
TEST_F(Study, TheArrowStandsBesideTheTargetByDirection) {
    struct Case {
        const char* dir;
        const char* type;
    };
    for (const Case& c : {Case{"up", "up"}, Case{"right", "right"}, Case{"left", "left"}, Case{"down", "down"},
                          Case{"sideways", "down"}}) {
        SCOPED_TRACE(c.dir);
        auto s = step(TestBoard::NAME, "btn");
        s->desc = "点击";
        s->dir = c.dir;
        s->offsetX = 3;
        s->offsetY = -4;
        study->change1(board->btn, s, true);
        auto arrow = study->guideArrow;
        // An assertion rather than an expectation, because the expected place below is worked out
        // from this type. The size is read only after change1, when the arrow already has the
        // shape for the direction.
        ASSERT_EQ(arrow->type(), c.type);
        const double aw = std::floor(arrow->width() / 2), ah = std::floor(arrow->height() / 2);
        const std::string t = c.type;
        const rt::Point expected = t == "up"      ? rt::Point{100 + 20, 100 + 30 + ah}
                                   : t == "right" ? rt::Point{100 - aw, 100 + 15}
                                   : t == "left"  ? rt::Point{100 + 40 + aw, 100 + 15}
                                                  : rt::Point{100 + 20, 100 - ah};
        EXPECT_EQ(arrow->x(), expected.x + 3);
        EXPECT_EQ(arrow->y(), expected.y - 4);
        EXPECT_EQ(study->hole(), (rt::Rect{103, 96, 40, 30})) << "the hole moves by the offsets";
    }
    // Unmasked: no blocker, the arrow in the target's parent at the
    // target's own place; an empty desc leaves the arrow where it was.
    auto s = step(TestBoard::NAME, "panel.inner");
    s->desc = "里面";
    study->change1(board->inner, s, false);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_EQ(study->guideArrow->parent(), board->panel.get());
    // Coordinates are those of panel, the arrow's new parent: inner's x of 10 plus half its width
    // of 30. The stage position, 325, would be wrong here.
    EXPECT_EQ(study->guideArrow->x(), 10 + 15);
    const double y = study->guideArrow->y();
    auto quiet = step(TestBoard::NAME, "btn");
    // With an empty desc the blocker is still drawn for the new target, but the arrow keeps both
    // its parent and its place from the step before, so it remains in panel although the target is
    // now btn.
    study->change1(board->btn, quiet, true);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Common);
    EXPECT_EQ(study->guideArrow->parent(), board->panel.get());
    EXPECT_EQ(study->guideArrow->y(), y);
}

// Listeners run from high priority to low, and those of equal priority run in the order they were
// added. The step's completion joins at 3, after "even" and before the last listener, so that last
// one already sees the advanced step. Changing the order of registration changes the expected
// list.
TEST_F(Study, TheCompletionRunsWithTheStepsPriority) {
    guide()->startStudyGuide(6);
    std::vector<std::string> order;
    board->btn->addEventListener(
        rt::MouseEvent::CLICK, [&](rt::Event&) { order.push_back("low"); }, false, -1);
    board->btn->addEventListener(
        rt::MouseEvent::CLICK, [&](rt::Event&) { order.push_back("high"); }, false, 5);
    board->btn->addEventListener(
        rt::MouseEvent::CLICK, [&](rt::Event&) { order.push_back("even"); }, false, 3);
    auto s = step(TestBoard::NAME, "btn");
    s->priority = 3;
    study->change1(board->btn, s, false);
    // Taken after change1 and before the tap, so the comparison in the listener shows whether the
    // completion had already run when that listener was called.
    const int before = guide()->taskStep();
    board->btn->addEventListener(
        rt::MouseEvent::CLICK,
        [&](rt::Event&) { order.push_back(guide()->taskStep() == before ? "after, not yet" : "after, advanced"); },
        false, 3);
    tap(120, 115);
    EXPECT_EQ(order, (std::vector<std::string>{"high", "even", "after, advanced", "low"}));
}

// Walks one target through the blockers in turn, each call replacing what the previous one drew.
// The guide is started first because the tap on the point blocker must have a running step to
// advance.
TEST_F(Study, TheBlockerVariants) {
    using B = StudyMediator::Blocker;
    auto s = step(TestBoard::NAME, "btn");
    // Point: the box stays covered and any tap on the layer completes.
    guide()->startStudyGuide(6);
    study->pointTarget(board->btn, s);
    EXPECT_EQ(study->blocker(), B::Point);
    EXPECT_EQ(hitAt(120, 115), main->guideContainer.get()) << "covered";
    EXPECT_TRUE(study->guideArrow->visible());
    tap(500, 300);
    EXPECT_EQ(guide()->taskStep(), 1);
    EXPECT_EQ(study->blocker(), B::None);
    // Dimmed point: a hole and the outline, nothing else.
    study->pointTarget1(board->btn, s);
    EXPECT_EQ(study->blocker(), B::DimmedPoint);
    EXPECT_EQ(hitAt(120, 115), board->btn.get());
    // Two drawing items are expected: the first is the dimming fill with the hole cut out, the
    // second the outline around it. Their order counts, as the checks below go by index.
    const auto& items = main->guideContainer->graphics().items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].fillAlpha, StudyMediator::DIM_ALPHA);
    EXPECT_EQ(items[1].lineColor, StudyMediator::OUTLINE_COLOR);
    EXPECT_EQ(items[1].lineThickness, StudyMediator::OUTLINE_WIDTH);
    // Full: every tap stops at the layer.
    study->fullBlocker();
    EXPECT_EQ(study->blocker(), B::Full);
    EXPECT_EQ(hitAt(120, 115), main->guideContainer.get());
    // An unmasked highlight clears any blocker.
    study->change1(board->btn, s, false);
    EXPECT_EQ(study->blocker(), B::None);
    EXPECT_TRUE(main->guideContainer->graphics().empty());
}

// Each round spends one retry: wait() schedules a replay, advance(200) lets it happen, and the
// full blocker is drawn again as a waiting step would leave it. When the retries reach
// MAX_REPLAYS, one more wait() ends the guide, and it must also remove the blocker, or the player
// would be left with a screen that takes no taps.
TEST_F(Study, AGivenUpWaitClearsTheLayer) {
    guide()->startStudyGuide(6);
    study->fullBlocker();
    while (guide()->retries() < TaskGuideProxy::MAX_REPLAYS) {
        study->wait();
        advance(200);
        study->fullBlocker();  // what a waiting step draws at each replay
    }
    EXPECT_EQ(hitAt(120, 115), main->guideContainer.get());
    testsupport::TraceCapture trace;
    study->wait();
    EXPECT_FALSE(guide()->isRun());
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_EQ(hitAt(120, 115), board->btn.get()) << "the screen takes taps again";
    EXPECT_FALSE(study->currentTaskGuide());
}

TEST_F(Study, ClearTakesTheMarksAndTheFlickerButNotTheHandlers) {
    guide()->startStudyGuide(6);
    auto s = step(TestBoard::NAME, "btn");
    s->isFlick = true;
    s->desc = "点击";
    s->isMask = true;
    // Goes through startStep1 rather than change1, so the driver looks up the target from the
    // step's names and starts the flicker itself. The flicker shows as filters on the button once
    // some time has passed.
    study->startStep1(s);
    advance(100);
    EXPECT_FALSE(board->btn->filters().empty()) << "flickering";
    study->clear();
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_FALSE(study->guideArrow->visible());
    EXPECT_FALSE(study->currentTaskGuide());
    advance(100);
    EXPECT_TRUE(board->btn->filters().empty()) << "the step's flicker stops with it";
    // The step is compared with its value from just before the tap. clear() takes the drawing and
    // the current step away but leaves the completion listener on the button, so this tap still
    // advances the guide.
    const int at = guide()->taskStep();
    tap(120, 115);
    EXPECT_EQ(guide()->taskStep(), at + 1) << "a handler on a control stays";
}

// Guide 2 asks for a button that lies behind a closed fold-out. The driver puts a step for the
// button that opens it in front, so two configured steps become three, the asked one moves from
// index 0 to 1, and tapping growUpBtn both opens the fold-out and completes the inserted step.
TEST_F(Study, AGrowUpButtonBehindTheClosedFoldOutGetsAStepBeforeIt) {
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    showHud();
    enterGame(std::string(GameConst::OPEN_LV_COUNT + 10, '1'));
    enterCity();
    advance(2000);
    XmlConvertTool::setResourceRoot(kStudyRoot);
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->grenadeBtn && bar->growUpBtn);
    ASSERT_FALSE(bar->isShowGrow);

    guide()->startStudyGuide(2);
    EXPECT_EQ(guide()->totalStep(), 3) << "one step inserted";
    const auto& inserted = study->currentTaskGuide();
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted, guide()->guideStepArr()[0]);
    EXPECT_EQ(inserted->type, 0);
    EXPECT_EQ(inserted->target, "growUpBtn");
    EXPECT_EQ(inserted->mediator, "RightBottomMediator");
    EXPECT_EQ(inserted->dir, "down");
    EXPECT_EQ(inserted->desc, StudyMediator::GROW_UP_DESC);
    EXPECT_TRUE(inserted->talk.empty());
    EXPECT_FALSE(inserted->isFlick || inserted->isMask || inserted->visible || inserted->next || inserted->auto_);
    EXPECT_EQ(inserted->priority, 0);
    const auto& asked = guide()->guideStepArr()[1];
    EXPECT_FALSE(asked->isMask) << "the grow-up step runs unmasked from now on";
    // The mark is set on the button the configured step wants, already while the inserted step is
    // showing, and not on the button that opens the fold-out.
    EXPECT_TRUE(bar->hasStudyMark(bar->grenadeBtn.get()));
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);

    testsupport::tapOn(*stage, *bar->growUpBtn);
    EXPECT_TRUE(bar->isShowGrow);
    EXPECT_EQ(guide()->taskStep(), 1);
    EXPECT_EQ(study->currentTaskGuide(), asked);
    EXPECT_EQ(guide()->totalStep(), 3) << "no second insertion with the fold-out open";
    EXPECT_EQ(study->guideArrow->parent(), bar->grenadeBtn->parent()) << "unmasked: the arrow moves with the row";
    EXPECT_EQ(study->guideArrow->type(), "up");
    // The button moves while the fold-out slides. Tapping before the slide has ended could miss
    // it, because the tap goes to where the button stands at that moment.
    advance(600);  // the fold-out's slide
    testsupport::tapOn(*stage, *bar->grenadeBtn);
    EXPECT_EQ(guide()->taskStep(), 2);
}

TEST_F(Study, DialogueStepsShowTheTalkAndCloseTheOtherBoards) {
    // Returns the n-th logged body of one notification, counted from 0, or null when there are
    // fewer. The counter drops only for notes that carry this body, because && skips n-- for the
    // others. The return type names notes[0] in an unevaluated context, so an empty log does no
    // harm there.
    auto nth = [this](const auto& name, int n) -> decltype(notes->notes[0].body(name)) {
        for (const auto& note : notes->notes)
            if (auto* body = note.body(name); body && n-- == 0) return body;
        return nullptr;
    };
    guide()->startStudyGuide(3);
    ASSERT_EQ(notes->count(EventConst::SHOW_TALK), 1);
    const auto* request = nth(EventConst::SHOW_TALK, 0);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->sType, TALK_CHOICES) << "choices: no skip button";
    const auto* line = std::get_if<TalkVOPtr>(&request->talkkArr);
    ASSERT_TRUE(line && *line);
    EXPECT_EQ((*line)->name, "侦察兵");
    EXPECT_EQ((*line)->roleImg, 10);
    EXPECT_EQ((*line)->align, "l");
    EXPECT_NE((*line)->select.find('|'), std::string::npos);
    EXPECT_TRUE(guide()->isTalk);
    const auto* keep = nth(EventConst::REMOVE_ALLBOARD, 0);
    ASSERT_TRUE(keep);
    // The request to close the boards carries one name, the screen that stays open: the step's
    // own. Without that entry the dialogue would take away the very board it talks about.
    ASSERT_EQ(keep->entries.size(), 1u);
    EXPECT_EQ(std::get<std::string>(keep->entries[0]), TestBoard::NAME);

    request->callBackFun(1);  // the second choice
    EXPECT_EQ(guide()->taskStep(), 1);
    const auto* next = nth(EventConst::SHOW_TALK, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->sType, TALK_TUTORIAL);
    // Its skip sends "SKIP_TALK": the run of talks is passed over.
    rt::Facade::getInstance().send(EventConst::SKIP_TALK);
    EXPECT_FALSE(guide()->isTalk);
    EXPECT_EQ(guide()->taskStep(), 2);
}

TEST_F(Study, DragHintsStandByGuide) {
    // Where the drag arrow and the hand go for one guide and step type, relative to the button at
    // 100, 100. For guide 20011 the arrow ends at 464, 126 and the hand at 100, 125. With yKept
    // the driver sets only x, and the y offsets in that row are not used.
    struct Case {
        int32_t guide;
        int32_t type;
        rt::Point arrow, hand;  // offsets from the pressed target
        bool yKept;
    };
    const rt::Point p{100, 100};
    for (const Case& c : {Case{7, 99, {364, 100}, {0, 100}, false}, Case{20011, 99, {364, 26}, {0, 25}, false},
                          Case{9, 99, {364, 0}, {0, 0}, true}, Case{50006, 98, {335, -36}, {0, 100}, false}}) {
        SCOPED_TRACE(c.guide);
        guide()->setCurrentGuideID(c.guide);
        // Distinct starting places make an untouched coordinate recognisable: guide 9 has to leave
        // y at 2 for the arrow and 4 for the hand, whatever the previous case set.
        study->formatArrow2->setPosition(1, 2);
        study->mouseMC->setPosition(3, 4);
        auto s = step(TestBoard::NAME, "btn");
        s->type = c.type;
        s->desc = "拖动";
        study->change1(board->btn, s, true);
        // The hints appear only once the target is pressed. The same press removes the blocker and
        // the pointing arrow, so the drag that follows is not stopped by the guide layer.
        stage->pointerDown(120, 115);
        stage->pointerUp(120, 115);
        EXPECT_TRUE(study->formatArrow2->visible());
        EXPECT_TRUE(study->mouseMC->visible());
        EXPECT_EQ(study->formatArrow2->x(), p.x + c.arrow.x);
        EXPECT_EQ(study->mouseMC->x(), p.x + c.hand.x);
        EXPECT_EQ(study->formatArrow2->y(), c.yKept ? 2 : p.y + c.arrow.y);
        EXPECT_EQ(study->mouseMC->y(), c.yKept ? 4 : p.y + c.hand.y);
        EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
        EXPECT_FALSE(study->guideArrow->visible());
        // Called without arguments, this hides the drag arrow and the hand together.
        study->setFormatArrow2();
        EXPECT_FALSE(study->formatArrow2->visible() || study->mouseMC->visible());
    }
}

TEST_F(Study, TheRewardButtonAsksOnceAndLeavesTheGuideWhereItIs) {
    // The reward step names no screen and no target, so it goes to change() directly. The tap
    // sends exactly one request and hides the button, but the step index stays at 0: asking for
    // the reward does not by itself advance the guide.
    guide()->startStudyGuide(6);
    auto s = step("", "");
    s->type = StudyMediator::REWARD;
    s->desc = "领取奖励";
    study->change(s);
    ASSERT_TRUE(study->rewardBtn->visible());
    EXPECT_EQ(study->rewardBtn->x(), GameConst::STAGE_WIDTH - StudyMediator::REWARD_FROM_RIGHT);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Dimmed);
    testsupport::tapOn(*stage, *study->rewardBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{276, Fields().intv(1)}}));
    EXPECT_FALSE(study->rewardBtn->visible());
    EXPECT_EQ(guide()->taskStep(), 0);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
}

TEST_F(Study, NotificationsTheDriverAnswers) {
    guide()->startStudyGuide(6);
    // STEP_OVER counts only while the current step is automatic. Step 0 of guide 6 is, step 1 is
    // not, so sending it twice advances once.
    rt::Facade::getInstance().send(EventConst::STEP_OVER);
    EXPECT_EQ(guide()->taskStep(), 1) << "an automatic step ends on the scene's report";
    rt::Facade::getInstance().send(EventConst::STEP_OVER);
    EXPECT_EQ(guide()->taskStep(), 1) << "the next one is not automatic";

    // The two formation notices swap the hints: the first shows formatArrow1 alone, the second
    // hides it and shows formatArrow2 with the hand.
    rt::Facade::getInstance().send(EventConst::FORMATION_NO_DRAGIN);
    EXPECT_TRUE(study->formatArrow1->visible());
    EXPECT_FALSE(study->formatArrow2->visible());
    rt::Facade::getInstance().send(EventConst::FORMATION_START_DRAGIN);
    EXPECT_FALSE(study->formatArrow1->visible());
    EXPECT_TRUE(study->formatArrow2->visible() && study->mouseMC->visible());

    // Guide 50006 on a training drag: false plays the step again, true
    // advances.
    guide()->setCurrentGuideID(StudyMediator::TRAIN_GUIDE);
    auto train = step(TestBoard::NAME, "btn");
    train->type = StudyMediator::TRAIN_DRAG;
    study->startStep1(train);
    // The body says whether the training drag arrived. On false the hand is hidden and the index
    // stays at 1, on true the guide moves to 2. Both the guide id and the step type have to be set
    // beforehand for this answer.
    rt::Facade::getInstance().send(EventConst::TRAIN_IS_IN, false);
    EXPECT_FALSE(study->mouseMC->visible());
    EXPECT_EQ(guide()->taskStep(), 1);
    rt::Facade::getInstance().send(EventConst::TRAIN_IS_IN, true);
    EXPECT_EQ(guide()->taskStep(), 2);

    rt::Facade::getInstance().send(EventConst::OVER_STUDY);
    EXPECT_FALSE(study->currentTaskGuide());
}

}  // namespace
}  // namespace hud

namespace hud {
namespace {

TEST_F(Study, AStepOnTheHallsSelectedTabIsSkippedUndrawn) {
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    showHud();
    enterGame(std::string(GameConst::OPEN_LV_COUNT + 10, '1'));
    enterCity();
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::TOPMEDIATOR_FIRE_CONST));
    advance(100);
    XmlConvertTool::setResourceRoot(kStudyRoot);
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->menuTabBar);
    ASSERT_EQ(hall->menuTabBar->selectItem(), 0);
    // Proves that the strict lookup finds the tab. Without this check, the step below could be
    // passed over because its target was not found, and the test would not show that the selected
    // tab is the reason.
    const auto found = ScreenTargets::find(TopMediator::NAME, "Tab0", ScreenTargets::Need::Stage);
    ASSERT_TRUE(found) << int(found.miss);
    guide()->startStudyGuide(6);
    auto selected = step(TopMediator::NAME, "Tab0");
    selected->visible = true;
    selected->isMask = true;
    selected->desc = "活动";
    study->startStep1(selected);
    EXPECT_EQ(guide()->taskStep(), 1) << "skipped";
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_FALSE(study->guideArrow->visible());
    // The enter button with its taps turned off is skipped too.
    auto enter = step(TopMediator::NAME, "enter_btn");
    enter->visible = true;
    enter->isMask = true;
    auto* button = dynamic_cast<rt::InteractiveObject*>(hall->enterBtn.get());
    ASSERT_TRUE(button);
    // The button belongs to the real hall, so its setting is remembered and put back after the
    // check instead of being assumed to be on.
    const bool taps = button->mouseEnabled();
    button->setMouseEnabled(false);
    study->startStep1(enter);
    EXPECT_EQ(guide()->taskStep(), 2) << "skipped";
    button->setMouseEnabled(taps);
    // Two skipped steps have left the index at 2. Setting it back to 1 lets the check below show
    // that a step on a tab that is not selected stays current and gets its blocker.
    guide()->setTaskStep(1);
    auto other = step(TopMediator::NAME, "Tab1");
    other->visible = true;
    other->isMask = true;
    study->startStep1(other);
    EXPECT_EQ(guide()->taskStep(), 1);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Common);
}

// The limit lies between the two cases: with goldHasPay at 99 the tap simply advances the guide,
// at 100 it opens a talk whose end finishes the guide. In both cases the stage watch and the
// blocker are gone right after the tap.
TEST_F(Study, TheVipTestEndsTheGuideForAPayingPlayer) {
    auto generals = rt::find<GeneralInfosProxy>();
    ASSERT_TRUE(generals && generals->selfGeneral());
    struct Case {
        int32_t paid;
        bool talks;
    };
    for (const Case& c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.paid);
        valuesOf(*generals->selfGeneral()).goldHasPay = c.paid;
        guide()->startStudyGuide(6);
        // Starting the guide may itself log notifications, and the round before has left its own.
        // Clearing here makes the counts below belong to this tap.
        notes->notes.clear();
        auto s = step(TestBoard::NAME, "btn");
        s->type = StudyMediator::VIP_TEST;
        s->talk = "成为VIP,享受更多特权!";
        study->change1(board->btn, s, true);
        EXPECT_TRUE(study->watchingStage());
        tap(120, 115);
        EXPECT_FALSE(study->watchingStage());
        EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
        if (!c.talks) {
            EXPECT_EQ(notes->count(EventConst::SHOW_TALK), 0);
            EXPECT_EQ(guide()->taskStep(), 1) << "advanced";
            continue;
        }
        ASSERT_EQ(notes->count(EventConst::SHOW_TALK), 1);
        const TalkRequest* talk = nullptr;
        for (const auto& n : notes->notes)
            if (auto* b = n.body(EventConst::SHOW_TALK)) talk = b;
        ASSERT_TRUE(talk);
        // Discards the requests sent up to now, so that the comparison after the callback holds
        // only what ending the guide sends: one request with 6, the id the guide was started with.
        requests();
        talk->callBackFun();
        EXPECT_FALSE(guide()->isRun()) << "the dialogue's end finishes the guide";
        EXPECT_EQ(requests(), (std::vector<Sent>{{293, Fields().intv(6)}}));
    }
}

TEST_F(Study, AnArrowBesideAFigureGoesWithItsFirstTap) {
    auto figure = box("figure", 400, 300, 50, 80);
    board->panel->addChild(figure);
    auto s = step("", "");
    s->type = 35;
    s->desc = "点击侦察兵";
    s->dir = "left";
    s->offsetX = 30;
    s->offsetY = -60;
    study->fullBlocker();
    // Unlike change1, change2 uses the figure's own position plus the offsets and adds no share of
    // the figure's or the arrow's size: 400 + 30 = 430 and 300 - 60 = 240, in panel's coordinates.
    // It also removes the full blocker drawn just before, so the figure can be tapped.
    study->change2(figure, s);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_EQ(study->guideArrow->parent(), board->panel.get()) << "in the figure's parent";
    EXPECT_EQ(study->guideArrow->type(), "left");
    EXPECT_EQ(study->guideArrow->x(), 430);
    EXPECT_EQ(study->guideArrow->y(), 240);
    EXPECT_TRUE(study->guideArrow->visible());
    rt::MouseEvent tapEvent(rt::MouseEvent::CLICK);
    figure->dispatchEvent(tapEvent);
    EXPECT_FALSE(study->guideArrow->visible());
    // The arrow is shown again by hand, because a second reaction could not be seen on an arrow
    // that is already hidden.
    study->guideArrow->setVisible(true);
    rt::MouseEvent again(rt::MouseEvent::CLICK);
    figure->dispatchEvent(again);
    EXPECT_TRUE(study->guideArrow->visible()) << "the reaction went with the first tap";
}

TEST_F(Study, AWatchedTargetThatLeavesTheStagePlaysTheGuideAgainFromTheBackStep) {
    guide()->startStudyGuide(1);
    guide()->setTaskStep(2);
    guide()->saveStep = 1;
    study->watchTarget(board->btn);
    // The second round shows that the watch survives its own firing. Each round puts the button
    // back and sets the step to 2 again, so that the return to saveStep, 1, is visible as a
    // change.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        board->view()->removeChild(board->btn);
        EXPECT_EQ(guide()->taskStep(), 1) << "back at step saveStep";
        EXPECT_EQ(study->currentTaskGuide(), guide()->guideStepArr()[1]);
        board->view()->addChild(board->btn);
        guide()->setTaskStep(2);
    }
    // The button is back on the stage at this point, so removing it again would trigger the watch
    // if it were still active, and the step would drop to 1.
    study->unwatchTarget(board->btn.get());
    board->view()->removeChild(board->btn);
    EXPECT_EQ(guide()->taskStep(), 2) << "the watch is off";
}

TEST_F(Study, ATraceStartEndsOnlyTheTraceAndWatchSteps) {
    // Type 5 stands for the steps a trace start must leave alone. The other three end on it and
    // move from step 1 to 2.
    for (int32_t type : {5, StudyMediator::TRACE, StudyMediator::WATCH, StudyMediator::UNWATCH}) {
        SCOPED_TRACE(type);
        guide()->startStudyGuide(1);
        guide()->setTaskStep(1);
        auto s = step(TestBoard::NAME, "btn");
        s->type = type;
        study->startStep1(s);
        // Drawn after the step has started, so there is something to clear whatever the type
        // itself draws. A step that ends must take it away, and one that goes on must keep it.
        study->fullBlocker();
        rt::Facade::getInstance().send(EventConst::TASK_SEARCH_FOR_START, TaskSearchBody{});
        const bool ends = type != 5;
        EXPECT_EQ(guide()->taskStep(), ends ? 2 : 1);
        EXPECT_EQ(study->blocker(), ends ? StudyMediator::Blocker::None : StudyMediator::Blocker::Full);
        // A step that does not end stays current. After an ending one there is a current step only
        // if index 2 still lies within the guide, otherwise the guide is over and none is left.
        EXPECT_EQ(bool(study->currentTaskGuide()), !ends || guide()->taskStep() < guide()->totalStep());
    }
}

}  // namespace
}  // namespace hud
