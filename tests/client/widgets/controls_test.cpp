// The check box, the state view and the numeric stepper: what shows, what a
// tap does, and the order of their events.
#include "WidgetsFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/comm/CheckBox.h"
#include "view/comm/NumericStepper.h"
#include "view/comm/StateView.h"
#include "view/comm/StateViewEvent.h"

namespace widgets {
namespace {

class CheckBoxTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The skin is put on the root, so taps go through the stage's hit testing and reach only
        // parts that show.
        box = skin("CheckBoxSkin");
        un = box->getChildByName("unSelected");
        sel = box->getChildByName("selected");
        label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label"));
    }
    std::shared_ptr<rt::DisplayObjectContainer> box;
    std::shared_ptr<rt::DisplayObject> un, sel;
    std::shared_ptr<rt::TextField> label;
};

// Each of the four taps sends two events: "change" first, then "select" or "cancel" for the new
// state.
TEST_F(CheckBoxTest, TapsTickAndClearWithChangeFirst) {
    CheckBox cb(box);
    EventLog log;
    log.watch(cb, {"change", "select", "cancel"});
    EXPECT_FALSE(cb.selected());
    EXPECT_TRUE(un->visible());
    EXPECT_FALSE(sel->visible());

    tap(*un);
    EXPECT_TRUE(cb.selected());
    EXPECT_FALSE(un->visible());
    EXPECT_TRUE(sel->visible());
    tap(*sel);
    EXPECT_FALSE(cb.selected());
    cb.setLabel("自动购买");
    tap(*label);  // the caption acts as the button that shows
    tap(*label);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"change", "select", "change", "cancel", "change", "select", "change",
                                                  "cancel"}));
}

TEST_F(CheckBoxTest, WithoutCancelATickedBoxStaysTicked) {
    CheckBox cb(box);
    cb.setAllowCancel(false);
    cb.setSelected(true);
    // The log starts after the box is ticked, so that write's own "change" does not count.
    EventLog log;
    log.watch(cb, {"change", "select", "cancel"});
    tap(*sel);
    tap(*label);
    EXPECT_TRUE(cb.selected());
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(CheckBoxTest, SilentWritesAndRepeatedValuesSendNothing) {
    CheckBox cb(box);
    EventLog log;
    log.watch(cb, {"change"});
    // This write updates the parts without an event. The same value through setSelected is then no
    // change either, so the first "change" comes from clearing the box.
    cb.setSelected1(true);
    EXPECT_TRUE(sel->visible());
    cb.setSelected(true);
    EXPECT_TRUE(log.seen.empty());
    cb.setSelected(false);
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST_F(CheckBoxTest, CaptionHugsItsTextAndCanBeSwitchedOff) {
    CheckBox cb(box, false);
    EXPECT_EQ(cb.label(), "");
    cb.setLabel("<b>今日不再提示</b>");
    // The field is as wide as its text plus 6, and label() gives back the text without the markup.
    EXPECT_DOUBLE_EQ(label->boxWidth(), label->textWidth() + 6);
    EXPECT_EQ(cb.label(), "今日不再提示");
    EXPECT_FALSE(label->selectable());
    EXPECT_FALSE(label->mouseEnabled());
    tap(*label);
    EXPECT_FALSE(cb.selected()) << "a caption with labelEnable off does not toggle";

    cb.setLabelEnable(true);
    // With two listeners one tap would tick the box and clear it again, and the check below would
    // see false.
    cb.setLabelEnable(true);  // no second listener: one tap, one toggle
    tap(*label);
    EXPECT_TRUE(cb.selected());

    cb.destroy();
    tap(*sel);
    EXPECT_TRUE(cb.selected()) << "a destroyed box hears no taps";
}

// Without a label field the box keeps the caption itself, starting from "checkBox"; the ticked
// state does not depend on the skin's parts either.
TEST_F(CheckBoxTest, SkinWithoutPartsStoresItsCaption) {
    CheckBox cb(rt::make<rt::Sprite>());
    EXPECT_EQ(cb.label(), "checkBox");
    cb.setLabel("x");
    EXPECT_EQ(cb.label(), "x");
    cb.setSelected(true);
    EXPECT_TRUE(cb.selected());
}

class StateViewTest : public WidgetsTest {
protected:
    // Makes n clips on the root, 40 apart so that each can be tapped alone. The position given as
    // gap gets a null entry instead; the default -1 matches no position, so no entry is null.
    std::vector<StateView::Clip> clips(int n, int gap = -1) {
        std::vector<StateView::Clip> out;
        for (int i = 0; i < n; ++i) {
            if (i == gap) {
                out.push_back(nullptr);
                continue;
            }
            auto c = skin<rt::MovieClip>("StateClip");
            c->setX(40.0 * i);
            out.push_back(c);
        }
        return out;
    }
    // Logs the position and clip of each selection. Called before init() it also catches the event
    // init() sends; called after, the log starts empty.
    void record(StateView& v) {
        v.addEventListener(StateViewEvent::STATEVIEW_SELECTED, [this](rt::Event& e) {
            auto* s = e.as<StateViewEvent>();
            ASSERT_TRUE(s);
            EXPECT_FALSE(e.bubbles());
            events.push_back(s->data.first);
            lastClip = s->data.second.get();
        });
    }
    std::vector<int> events;
    rt::MovieClip* lastClip = nullptr;
};

TEST_F(StateViewTest, InitSelectsTheFirstClipWithOneEvent) {
    StateView v;
    record(v);
    auto c = clips(3);
    v.init(c);
    EXPECT_EQ(events, std::vector<int>{0});
    EXPECT_EQ(lastClip, c[0].get());
    // Frame 2 is the selected look and frame 1 the normal one.
    EXPECT_EQ(c[0]->currentFrame(), 2);
    EXPECT_EQ(c[1]->currentFrame(), 1);

    tap(*c[2]);
    EXPECT_EQ(v.selectIndex(), 2);
    EXPECT_EQ(c[0]->currentFrame(), 1);
    EXPECT_EQ(c[2]->currentFrame(), 2);
    tap(*c[2]);  // the selected clip: nothing
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
}

// Position 0 is already selected after init(), and of the two calls that name it just one sends an
// event. Position 1 is a real change, and 7 lies beyond the three clips and is ignored.
TEST_F(StateViewTest, SeelctedBtnRepeatsTheEventSelectIndexDoesNot) {
    StateView v;
    auto c = clips(3);
    v.init(c);
    record(v);
    v.seelctedBtn(0);
    v.setSelectIndex(0);
    v.setSelectIndex(1);
    v.seelctedBtn(7);
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
}

TEST_F(StateViewTest, AnEmptyEntryIsNeverSelected) {
    StateView v;
    auto c = clips(4, 2);
    v.init(c);
    record(v);
    v.setSelectIndex(2);
    v.seelctedBtn(2);
    // The third clip would start at 40 * 2 = 80, so x = 85 falls into the gap.
    tapAt(85, 10);  // where the third clip would stand
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(v.selectIndex(), 0);
    v.setCurrentBtn(skin<rt::MovieClip>("StateClip"));
    EXPECT_EQ(events, std::vector<int>{-1}) << "a clip outside the list has position -1";
}

class StepperTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        s = skin("StepperSkin");
        input = std::dynamic_pointer_cast<rt::TextField>(s->getChildByName("input"));
        down = s->getChildByName("downBtn");
        up = s->getChildByName("upBtn");
    }
    // Press and release are separate so that a test can let time pass in between while the button
    // is held.
    void press(const rt::DisplayObject& o) {
        auto p = centre(o);
        stage->pointerMove(p.x, p.y);
        stage->pointerDown(p.x, p.y);
    }
    void release(const rt::DisplayObject& o) {
        auto p = centre(o);
        stage->pointerUp(p.x, p.y);
    }
    std::shared_ptr<rt::DisplayObjectContainer> s;
    std::shared_ptr<rt::TextField> input;
    std::shared_ptr<rt::DisplayObject> down, up;
};

TEST_F(StepperTest, TheFieldShowsTheSkinsTextUntilTheFirstWrite) {
    // Construction leaves the field's text alone but limits what can be typed to digits and the
    // point.
    NumericStepper n(s);
    EXPECT_EQ(input->text(), "5");
    EXPECT_EQ(input->restrict(), std::optional<std::string>("0-9."));
    n.setMaxChars(4);
    EXPECT_EQ(input->maxChars(), 4);
}

TEST_F(StepperTest, DefaultsWithAnEmptyField) {
    input->setText("");
    NumericStepper n(s);
    int changes = 0;
    n.addEventListener("change", [&](rt::Event&) { ++changes; });
    press(*up);
    release(*up);
    EXPECT_EQ(n.value(), 1);
    // An empty field counts as 0, and a step starts from the field. Clearing it makes the step
    // down aim at -1, so the minimum is really tested; from the 1 shown before, it would reach 0
    // without any limit.
    input->setText("");
    press(*down);
    release(*down);
    EXPECT_EQ(n.value(), 0) << "held at the minimum";
    EXPECT_EQ(input->text(), "0");
    EXPECT_EQ(changes, 2);
}

TEST_F(StepperTest, WritesAreHeldWithinTheLimitsAndAlwaysAnnounced) {
    NumericStepper n(s);
    n.setMinimum(1);
    n.setMaximum(999);
    int changes = 0;
    n.addEventListener("change", [&](rt::Event&) { ++changes; });
    n.setValue(2000);
    EXPECT_EQ(n.value(), 999);
    n.setValue(-5);
    EXPECT_EQ(n.value(), 1);
    n.setValue(1);
    EXPECT_EQ(changes, 3) << "also when the value did not change";
    n.setValue(50);
    // A new limit does not touch the stored value. Writing the value back to itself is what
    // applies it: 50 becomes 10.
    n.setMaximum(10);
    EXPECT_EQ(n.value(), 50) << "new limits apply at the next write";
    n.setValue(n.value());
    EXPECT_EQ(n.value(), 10);
    // Only the leading number is read; the text from the second point on is dropped.
    input->setText("1.2.3");
    EXPECT_DOUBLE_EQ(n.fieldNumber(), 1.2);
}

TEST_F(StepperTest, HoldingUpRepeatsAfterHalfASecondThenEvery35Ms) {
    NumericStepper n(s);
    n.setMinimum(1);
    n.setMaximum(999);
    // The press itself steps at once, 5 to 6. The first repeat comes at 500 ms, not at 499, and
    // four more at 35 ms each lead from 7 to 11.
    press(*up);
    EXPECT_EQ(input->text(), "6");
    wait(499);
    EXPECT_EQ(input->text(), "6");
    wait(1);
    EXPECT_EQ(input->text(), "7");
    wait(35 * 4);
    EXPECT_EQ(input->text(), "11");
    release(*up);
    wait(1000);
    EXPECT_EQ(input->text(), "11") << "the release stops the repeat";

    input->setText("990");  // a typed number is the base of the next step
    int changes = 0;
    n.addEventListener("change", [&](rt::Event&) { ++changes; });
    press(*up);
    // One step at the press, one at 500 ms and 20 repeats make 22 events. From 990 the maximum of
    // 999 is reached after 9 steps; the other 13 are held there and still send "change".
    wait(500 + 35 * 20);
    EXPECT_EQ(n.value(), 999);
    EXPECT_EQ(changes, 22) << "every tick announces, also at the maximum";
}

TEST_F(StepperTest, SlidingOffTheHeldButtonStopsTheRepeat) {
    NumericStepper n(s);
    n.setMaximum(100);
    press(*up);
    // By 600 ms the field has gone from 5 to 9: the press, then repeats at 500, 535 and 570 ms.
    wait(600);
    const std::string shown = input->text();
    // The pointer leaves the button while still down, with no release sent. The maximum of 100 is
    // far off, so an unchanged field means that the repeat stopped, not that a limit held it.
    stage->pointerMove(400, 400);
    wait(1000);
    EXPECT_EQ(input->text(), shown);
    press(*up);  // a new press starts again with a half-second wait
    const std::string next = input->text();
    wait(400);
    EXPECT_EQ(input->text(), next);
}

TEST_F(StepperTest, LeavingTheFieldTakesTheTypedNumber) {
    NumericStepper n(s);
    n.setMaximum(100);
    stage->setFocus(input.get());
    input->setText("42");
    // Taking the focus away is what hands the typed text over to the stepper as its value.
    stage->setFocus(nullptr);
    EXPECT_EQ(n.value(), 42);
}

}  // namespace
}  // namespace widgets
