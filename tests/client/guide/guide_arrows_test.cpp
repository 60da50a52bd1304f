// The tutorial's pointers: the guide arrow (its bob and placement),
// ArrowTool's registry and pool, the tap hint's nine outlines, and the
// preload of role sheets behind a touch cover.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "HudFixture.h"
#include "StageInput.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/guide/ArrowTool.h"
#include "view/guide/GuideArrowComponent.h"
#include "view/guide/GuideTipEffectUtil.h"
#include "view/guide/RolePrestrainTool.h"

namespace hud {
namespace {

using Arrow = GuideArrowComponent;

// Supplies a directed arrow, a clock that counts in bob steps, and drawn controls to point at. The
// pointers are driven by the runtime's clock, so a test decides exactly how many steps have run.
class GuidePointers : public HudTest {
protected:
    std::shared_ptr<Arrow> arrow(const std::string& direction) {
        auto a = Arrow::create();
        EXPECT_TRUE(a);
        if (a) a->setType(direction);
        return a;
    }
    // One tick is one step of the bob, so tick counts translate directly into offsets.
    static void ticks(int n) { rt::Runtime::get().advance(Arrow::TICK_MS * n); }
    // A 40 x 30 control at (x, y) in the root.
    std::shared_ptr<rt::Sprite> control(double x, double y) {
        // The filled rectangle gives the control its size: the placement of arrows and hints is
        // worked out from it. It also joins main, which counts as one more child there.
        auto c = rt::make<rt::Sprite>();
        c->graphics().beginFill(0x336699);
        c->graphics().drawRect(0, 0, 40, 30);
        c->graphics().endFill();
        c->setPosition(x, y);
        main->addChild(c);
        return c;
    }
};

TEST_F(GuidePointers, TheArrowBobsAwayFromItsTargetAndBack) {
    struct Case {
        const char* direction;
        bool alongX;
        // Screen y grows downwards. The up arrow stands below its target and so moves by +y; the
        // left arrow stands to its right and moves by +x.
        double sign;  // away from the target
    };
    for (const Case& c : {Case{Arrow::UP, false, 1}, Case{Arrow::DOWN, false, -1}, Case{Arrow::LEFT, true, 1},
                          Case{Arrow::RIGHT, true, -1}}) {
        auto a = arrow(c.direction);
        a->setVisible(true);
        // Ticks 1, 20 (the far end), 21, 40 (back) and 41.
        std::vector<double> along, across;
        // The listed ticks are totals, so only the difference to the ticks already run is
        // advanced.
        int done = 0;
        for (int at : {1, 20, 21, 40, 41}) {
            ticks(at - done);
            done = at;
            along.push_back(c.alongX ? a->offset().x : a->offset().y);
            across.push_back(c.alongX ? a->offset().y : a->offset().x);
        }
        const double s = c.sign;
        // The offset grows by 1 a tick to 20, then shrinks: tick 21 gives 19, tick 40 gives 0 and
        // tick 41 starts outwards again.
        EXPECT_EQ(along, (std::vector<double>{s * 1, s * 20, s * 19, 0, s * 1})) << c.direction;
        EXPECT_EQ(across, (std::vector<double>(5, 0))) << c.direction;
        a->setVisible(false);
    }
}

TEST_F(GuidePointers, OneIntervalRunsExactlyWhileTheArrowIsVisible) {
    auto a = arrow(Arrow::UP);
    // A fresh arrow already counts as visible, so setVisible(true) must start the interval even
    // though the flag does not change.
    EXPECT_TRUE(a->visible());
    EXPECT_FALSE(a->bobbing()) << "a new arrow bobs only once shown";
    ticks(3);
    EXPECT_EQ(a->offset().y, 0);
    a->setVisible(true);
    ticks(1);
    a->setVisible(false);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(a->bobbing());
    ticks(10);
    // Hiding freezes the offset at 1 instead of resetting it, and the next showing goes on from
    // there.
    EXPECT_EQ(a->offset().y, 1);
    a->setVisible(true);
    a->setVisible(true);
    ticks(3);
    // 1 + 3 = 4. If the second setVisible(true) had started another interval, the three ticks
    // would have given 7.
    EXPECT_EQ(a->offset().y, 4) << "one step a tick: a single interval";
}

TEST_F(GuidePointers, ADirectionChangeStartsAtTheOriginAndKeepsTheStepsSign) {
    auto a = arrow(Arrow::UP);
    a->setVisible(true);
    ticks(25);  // out to 20 and back to 15: moving back
    EXPECT_EQ(a->offset().y, 15);
    EXPECT_EQ(a->step(), -1);
    // Sets the offset back to the origin but leaves the step at -1.
    a->setType(Arrow::LEFT);
    EXPECT_EQ(a->offset().x, 0);
    EXPECT_EQ(a->offset().y, 0);
    EXPECT_TRUE(a->left->visible());
    EXPECT_FALSE(a->up->visible());
    ticks(1);
    // At the origin with a step of -1 this tick only reverses the step; the two ticks after it
    // move the arrow to 2.
    EXPECT_EQ(a->offset().x, 0) << "the first tick turns the step";
    EXPECT_EQ(a->step(), 1);
    ticks(2);
    EXPECT_EQ(a->offset().x, 2);
    EXPECT_EQ(a->offset().y, 0);

    // An unknown direction hides all four pictures, and the ticks then move nothing.
    a->setType("north");
    for (const auto& d : {a->up, a->down, a->left, a->right}) EXPECT_FALSE(d->visible());
    ticks(5);
    EXPECT_EQ(a->offset().x, 0);
    EXPECT_EQ(a->offset().y, 0);
}

TEST_F(GuidePointers, TheStandardPlacementHalvesWholeNumbers) {
    const rt::Rect target{10, 20, 41.9, 31};
    struct Case {
        const char* direction;
        rt::Point at;
    };
    for (const Case& c : {Case{Arrow::UP, {30, 76}}, Case{Arrow::RIGHT, {-40, 35}}, Case{Arrow::LEFT, {101.9, 35}},
                          Case{Arrow::DOWN, {30, -5}}, Case{"other", {30, -5}}}) {
        // Sizes lose their fraction before and after halving: 41.9 gives 20, 31 gives 15, 101
        // gives 50 and 51.5 gives 25. Up is therefore x = 10 + 20 and y = 20 + 31 + 25 = 76. Left
        // keeps the fraction of the full width: 10 + 41.9 + 50 = 101.9. An unknown direction is
        // placed like down.
        const rt::Point p = Arrow::placement(target, c.direction, 101, 51.5);
        EXPECT_DOUBLE_EQ(p.x, c.at.x) << c.direction;
        EXPECT_DOUBLE_EQ(p.y, c.at.y) << c.direction;
    }
    // An arrow is measured with its text box once its direction is set.
    auto a = arrow(Arrow::DOWN);
    a->setDesc("点击这里出发");
    a->setPosition(500.3, 7.1);  // wherever it stood before
    // The direction has to be set before measuring, since the arrow's bounds depend on it; the old
    // position must not enter the result.
    a->placeBeside(target, Arrow::LEFT);
    const rt::Rect own = a->getBounds(a.get());
    const rt::Point p = Arrow::placement(target, Arrow::LEFT, own.width, own.height);
    EXPECT_EQ(a->x(), p.x);
    EXPECT_EQ(a->y(), p.y);
    EXPECT_EQ(a->type(), Arrow::LEFT);

    // The text box: bold, as wide as its background, centred on it.
    EXPECT_NE(a->descText->htmlText().find("<b>"), std::string::npos);
    EXPECT_EQ(a->descText->width(), a->textBg->width());
    EXPECT_EQ(a->descText->height(), a->descText->textHeight() + 4);
    EXPECT_EQ(a->descText->y(), a->textBg->y() + (a->textBg->height() - a->descText->height()) / 2);
}

TEST_F(GuidePointers, ArrowToolAttachesPooledArrowsUntilTheFirstTap) {
    auto panel = rt::make<rt::Sprite>();
    main->addChild(panel);
    auto button = control(300, 200);
    // Moves the button from main into the panel. The panel stands at the origin, so the button's
    // coordinates stay 300, 200.
    panel->addChild(button);
    ArrowTool::register_(button, "打开背包", Arrow::LEFT);
    auto a = ArrowTool::arrowOf(button.get());
    ASSERT_TRUE(a);
    // Without a named layer the arrow joins the target's own parent, so both share one coordinate
    // space.
    EXPECT_EQ(a->parent(), panel.get());
    EXPECT_TRUE(a->bobbing());
    const rt::Point at = Arrow::placement({300, 200, 40, 30}, Arrow::LEFT, a->width(), a->height());
    EXPECT_EQ(a->x(), at.x);
    EXPECT_EQ(a->y(), at.y);

    // Neither null nor a control that was never registered may disturb the entry that exists.
    ArrowTool::unregister(nullptr);
    auto stranger = control(0, 0);
    ArrowTool::unregister(stranger.get());
    EXPECT_EQ(ArrowTool::registered(), 1u);

    // The tap on the target itself ends the hint: the arrow leaves the panel, stops its interval
    // and goes to the pool.
    testsupport::tapOn(*stage, *button);
    EXPECT_EQ(ArrowTool::registered(), 0u);
    EXPECT_FALSE(a->parent());
    EXPECT_FALSE(a->bobbing());
    EXPECT_EQ(ArrowTool::pooled(), 1u);

    // The pooled arrow serves the next target, here in the guide layer.
    ArrowTool::register_(stranger, "", Arrow::UP, "guide");
    // The same object is handed out again, so register_ must give it a new direction, text and
    // parent, whatever its last use left behind.
    EXPECT_EQ(ArrowTool::arrowOf(stranger.get()), a);
    EXPECT_EQ(ArrowTool::pooled(), 0u);
    EXPECT_EQ(a->parent(), main->guideContainer.get());
    // A target that dies gives its arrow back.
    main->removeChild(stranger);
    // Drops the last reference. That the entry disappears shows that the registry does not keep
    // its targets alive.
    stranger.reset();
    EXPECT_EQ(ArrowTool::registered(), 0u);
    EXPECT_EQ(ArrowTool::pooled(), 1u);
    EXPECT_FALSE(a->parent());
}

TEST_F(GuidePointers, TheTapHintsNineRectanglesGrowFromTheControlToTheArea) {
    using Hint = GuideTipEffectUtil;
    const auto r = Hint::rectangles({100.5, 50.25}, 40, 30, 1250, 650);
    EXPECT_EQ(r[0], (rt::Rect{100.5, 50.25, 40, 30}));
    // One eighth of the way from control to area: x is 100.5 x 7/8 = 87.9, rounded to 88; the
    // width is 40 + 1210/8 = 191.25, cut to 191; the height is 30 + 620/8 = 107.5, cut to 107.
    EXPECT_EQ(r[1], (rt::Rect{88, 44, 191, 107}));
    // Halfway: the width is (40 + 1250) / 2 = 645 and the height (30 + 650) / 2 = 340.
    EXPECT_EQ(r[4], (rt::Rect{50, 25, 645, 340}));
    EXPECT_EQ(r[8], (rt::Rect{0, 0, 1250, 650}));
    // Near the bottom right corner the outlines are cut to the area.
    const auto corner = Hint::rectangles({1240, 640}, 40, 30, 1250, 650);
    // The full size would be 191 x 107 again, but from x 1085 only 165 are left to 1250, and from
    // y 560 only 90 to 650.
    EXPECT_EQ(corner[1], (rt::Rect{1085, 560, 165, 90}));
    // At the top left corner every outline starts at the corner.
    for (const rt::Rect& k : Hint::rectangles({0, 0}, 40, 30, 1250, 650)) {
        EXPECT_EQ(k.x, 0);
        EXPECT_EQ(k.y, 0);
    }
}

TEST_F(GuidePointers, TheTapHintShowsOutsideInFadesAndLeavesNothing) {
    auto& hint = GuideTipEffectUtil::instance();
    auto button = control(100, 50);
    const int before = main->numChildren();
    hint.register_(button, *main);
    ASSERT_TRUE(hint.isRunning());
    // A copy of the list: the hint empties its own at the end, and the shapes are still needed
    // then to check that they have left the stage.
    const auto shapes = hint.shapes();
    ASSERT_EQ(shapes.size(), 9u);
    EXPECT_EQ(main->numChildren(), before + 9);
    for (const auto& s : shapes) EXPECT_FALSE(s->visible());

    auto other = control(500, 300);
    hint.register_(other, *main);  // ignored while one runs
    // Nine outlines and the second control; the refused call has added none of its own.
    EXPECT_EQ(main->numChildren(), before + 10);

    rt::Runtime::get().advance(19);
    EXPECT_TRUE(shapes[8]->visible()) << "the area's outline first";
    EXPECT_FALSE(shapes[7]->visible());
    // One outline appears every 19 ms from index 8 down, so index 0 is reached after nine steps,
    // at 171 ms.
    rt::Runtime::get().advance(19 * 8);
    EXPECT_TRUE(shapes[0]->visible()) << "the control's own outline last";
    rt::Runtime::get().advance(40);
    EXPECT_LT(shapes[8]->alpha(), 1) << "fading 0.1 a frame";
    EXPECT_GT(shapes[0]->alpha(), shapes[8]->alpha()) << "the control's own outline fades last";

    rt::Runtime::get().advance(1000);
    EXPECT_FALSE(hint.isRunning());
    EXPECT_TRUE(hint.shapes().empty());
    // The one extra child is the second control.
    EXPECT_EQ(main->numChildren(), before + 1) << "nothing left behind";
    for (const auto& s : shapes) EXPECT_FALSE(s->parent());

    hint.register_(other, *main);
    EXPECT_TRUE(hint.isRunning()) << "a new hint once the first is gone";
    // The hint is a shared instance, so one still running would make the next test's register_ be
    // ignored.
    hint.reset();
}

// Adds a way to run loading and clock together and to record when each sheet reaches the cache.
class Preload : public GuidePointers {
protected:
    // Runs the clock in 20 ms steps with loop turns, noting the order in
    // which the sheets arrive in the cache.
    void run(const std::vector<std::string>& urls, int ms, std::vector<std::string>& order) {
        for (int t = 0; t < ms; t += 20) {
            // Loads finish in loop turns and not by the clock, so several turns run before each 20
            // ms step.
            for (int i = 0; i < 8; ++i) rt::Runtime::get().pump();
            rt::Runtime::get().advance(20);
            // A sheet is noted the first time it is seen. Two that arrive within one step would be
            // noted in list order, so the order is exact only to 20 ms.
            for (const auto& url : urls)
                if (BitmapClipCacher::instance().cached(url) &&
                    std::find(order.begin(), order.end(), url) == order.end())
                    order.push_back(url);
        }
    }
    std::vector<std::string> sheets() const {
        return {GameConst::SWF_URL + "lf_1", GameConst::SWF_URL + "lf_2", GameConst::SWF_URL + "lf_3"};
    }
};

TEST_F(Preload, SheetsLoadLastFirstBehindACoverThenOneCallback) {
    auto tool = RolePrestrainTool::create();
    int called = 0;
    const auto urls = sheets();
    ASSERT_TRUE(tool->load(urls, [&] { ++called; }));
    ASSERT_TRUE(tool->cover());
    EXPECT_EQ(tool->cover()->parent(), stage.get());
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), tool->cover()) << "above everything";
    // Rules out a game size of zero, with which the next two comparisons would hold for an empty
    // cover.
    EXPECT_GT(IosTool::gameSize.x, 0);
    EXPECT_EQ(tool->cover()->width(), IosTool::gameSize.x);
    EXPECT_EQ(tool->cover()->height(), IosTool::gameSize.y);
    // Kept here because the tool lets go of its cover when it finishes, and the test must still
    // see that it left the stage.
    auto cover = tool->cover();

    testsupport::TraceCapture trace;
    // The refused call's callback is dropped, not queued: the count after loading is 1 and not 2.
    EXPECT_FALSE(tool->load(urls, [&] { ++called; })) << "busy";
    EXPECT_EQ(trace.count(RolePrestrainTool::BUSY_ERROR), 1u);

    std::vector<std::string> order;
    run(urls, 6000, order);
    EXPECT_EQ(order, (std::vector<std::string>{urls[2], urls[1], urls[0]}));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(tool->loading());
    EXPECT_FALSE(cover->parent());

    // An empty list: at once.
    ASSERT_TRUE(tool->load({}, [&] { ++called; }));
    // With nothing to load the callback runs inside load itself, before it returns true, and no
    // cover is left.
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(tool->cover());
}

TEST_F(Preload, ASheetThatDoesNotReportInTimeIsGivenUp) {
    // Ten milliseconds are less than one 20 ms step of run, so the limit passes before the sheet
    // has reported.
    rt::Settings::get().set("guide.preloadSheetMs", "10");
    testsupport::TraceCapture trace;
    auto tool = RolePrestrainTool::create();
    int called = 0;
    const auto urls = sheets();
    ASSERT_TRUE(tool->load({urls[0]}, [&] { ++called; }));
    auto cover = tool->cover();
    ASSERT_TRUE(cover);
    std::vector<std::string> order;
    run(urls, 40, order);
    // Giving up still runs the callback, so whoever waits for the preload carries on without the
    // sheet.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(cover->parent()) << "the cover does not stay";
    EXPECT_EQ(trace.count("did not report within 10 ms"), 1u);
    // Long enough for the sheet to arrive after all; its report must not run the callback a second
    // time.
    run(urls, 3000, order);
    EXPECT_EQ(called, 1) << "a late report is ignored";
    // The settings outlive the test, so the 10 ms must not remain for later preloads.
    rt::Settings::get().set("guide.preloadSheetMs", "");
}

}  // namespace
}  // namespace hud
