// Tooltips: the tap and hold states of ToolTip on the runtime clock, its
// placement, giving the area its input back, and the help panel.
#include "view/ToolTip/ToolTip.h"
#include "BoardsFixture.h"
#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/HelpToolTip.h"

namespace boards {
namespace {

class ToolTipTest : public BoardsTest {
protected:
    void SetUp() override {
        start(800, 480);
        tip = ToolTip::instance();
        area = rt::make<rt::Sprite>();
        area->graphics().beginFill(0x808080);
        area->graphics().drawRect(0, 0, 100, 60);
        area->setPosition(100, 100);
        main->sceneContainer->addChild(area);
        taps = 0;
        area->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++taps; });
    }
    void press(double x, double y) { stage->pointerDown(x, y); }
    void release(double x, double y) { stage->pointerUp(x, y); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    void wait(double ms) { rt::Runtime::get().advance(ms); }

    ToolTip* tip = nullptr;
    std::shared_ptr<rt::Sprite> area;
    int taps = 0;
};

TEST_F(ToolTipTest, TapShowsTheTipUntilTwoSecondsPassOrTheNextPress) {
    ToolTip::register_(*area, "金币");
    tap(120, 110);
    ASSERT_TRUE(tip->visible());
    EXPECT_EQ(tip->state(), ToolTip::State::ShownTap);
    EXPECT_EQ(tip->label->text(), "金币");
    EXPECT_FALSE(area->mouseEnabled()) << "the area takes no input while its tip shows";
    wait(2000);
    EXPECT_TRUE(tip->visible()) << "2000 ms are not more than 2000 ms";
    wait(34);
    EXPECT_FALSE(tip->visible());
    EXPECT_TRUE(area->mouseEnabled());

    tap(120, 110);
    ASSERT_TRUE(tip->visible());
    wait(500);
    press(700, 400);
    EXPECT_FALSE(tip->visible()) << "a press anywhere hides it";
    release(700, 400);

    // A second tap on the area only hides the tip: its own tap does not run.
    taps = 0;
    tap(120, 110);
    ASSERT_TRUE(tip->visible());
    EXPECT_EQ(taps, 1);
    tap(120, 110);
    EXPECT_FALSE(tip->visible());
    EXPECT_EQ(taps, 1);
}

TEST_F(ToolTipTest, HoldShowsTheTipAfterHalfASecond) {
    ToolTip::register_(*area, "hold", false);
    // Held 400 ms: nothing, and the area's own tap runs.
    press(120, 110);
    EXPECT_EQ(tip->state(), ToolTip::State::HoldPending);
    wait(400);
    EXPECT_FALSE(tip->visible());
    release(120, 110);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tip->state(), ToolTip::State::Hidden);

    // Held 600 ms: the tip shows at the press point; the release hides it
    // and the area's tap does not run.
    taps = 0;
    press(120, 110);
    wait(600);
    ASSERT_TRUE(tip->visible());
    EXPECT_EQ(tip->state(), ToolTip::State::ShownHold);
    EXPECT_DOUBLE_EQ(tip->x(), 120 + 80);
    EXPECT_DOUBLE_EQ(tip->y(), 110);
    wait(3000);
    EXPECT_TRUE(tip->visible()) << "a held tip stays until the release";
    release(120, 110);
    EXPECT_FALSE(tip->visible());
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(area->mouseEnabled());
    EXPECT_TRUE(area->mouseChildren());
}

TEST_F(ToolTipTest, BothModesAndUnregister) {
    ToolTip::register_(*area, "both", true);
    ToolTip::register_(*area, "both", false);
    press(120, 110);
    wait(600);
    EXPECT_TRUE(tip->visible());
    release(120, 110);
    EXPECT_FALSE(tip->visible());
    tap(120, 110);
    EXPECT_TRUE(tip->visible());

    ToolTip::unregister(*area);
    EXPECT_FALSE(tip->visible());
    EXPECT_TRUE(area->mouseEnabled()) << "unregister gives the area its input back";
    tap(120, 110);
    press(120, 110);
    wait(600);
    EXPECT_FALSE(tip->visible());
    release(120, 110);
}

TEST_F(ToolTipTest, Placement) {
    area->setPosition(0, 0);
    area->setWidth(800);
    area->setHeight(480);
    ToolTip::register_(*area, "a short tip");
    auto tapAt = [&](double x, double y) {
        tap(x, y);
        EXPECT_TRUE(tip->visible());
        rt::Point at{tip->x(), tip->y()};
        ToolTip::hideTip();
        return at;
    };
    double w = 0, h = 0;
    {
        tap(100, 100);
        w = tip->tipSkin->width();
        h = tip->tipSkin->height();
        ToolTip::hideTip();
    }
    EXPECT_EQ(tapAt(100, 100), (rt::Point{180, 100})) << "right of the touch";
    EXPECT_EQ(tapAt(750, 100), (rt::Point{750 - w - 80, 100})) << "left of the touch near the right edge";
    EXPECT_EQ(tapAt(100, 470), (rt::Point{180, 480 - h})) << "pushed up from the bottom";

    // Too wide for either side: centred with its bottom at the touch, or at
    // y 50 when that would leave the stage.
    std::string wide(60, 'W');
    ToolTip::register_(*area, wide);
    tap(400, 300);
    w = tip->tipSkin->width();
    h = tip->tipSkin->height();
    ToolTip::hideTip();
    ASSERT_GT(w, 400 - 80) << "the text must be wide enough for this case";
    EXPECT_EQ(tapAt(400, 300), (rt::Point{(800 - w) / 2, 300 - h}));
    EXPECT_EQ(tapAt(400, 5), (rt::Point{(800 - w) / 2, 50}));
}

TEST_F(ToolTipTest, HelpPanelFollowsThePointerOverItsArea) {
    auto help = HelpToolTip::instance();
    ASSERT_TRUE(help);
    HelpToolTip::register_(*area, "帮助文字");
    stage->pointerMove(120, 110);
    ASSERT_TRUE(help->visible());
    EXPECT_DOUBLE_EQ(help->x(), 120 + 3 + 5);
    EXPECT_DOUBLE_EQ(help->y(), 110 - 3);
    EXPECT_DOUBLE_EQ(help->tipSkin->width(), HelpToolTip::WIDTH + 1);
    stage->pointerMove(150, 130);
    EXPECT_DOUBLE_EQ(help->x(), 150 + 3 + 5);
    stage->pointerMove(500, 400);
    EXPECT_FALSE(help->visible()) << "gone when the pointer leaves";

    // A tap: the press hides it, the release shows it again.
    press(120, 110);
    EXPECT_FALSE(help->visible());
    release(120, 110);
    EXPECT_TRUE(help->visible());
    press(500, 400);
    EXPECT_FALSE(help->visible());
    release(500, 400);

    // Near the right edge it opens to the left; near the bottom it is pushed up.
    area->setPosition(600, 380);
    stage->pointerMove(690, 430);
    ASSERT_TRUE(help->visible());
    EXPECT_DOUBLE_EQ(help->x(), 690 + 3 - 250);
    EXPECT_DOUBLE_EQ(help->y(), 480 - help->tipSkin->height());
    HelpToolTip::unregister(*area);
    EXPECT_FALSE(help->visible());
}

}  // namespace
}  // namespace boards
