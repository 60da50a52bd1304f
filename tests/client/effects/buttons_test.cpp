/*
 * Drives the button, filter, attention marker and cursor helpers through simulated taps, pointer
 * moves and clock steps, then checks the built-in skin library. Filters, label texts, visibility
 * and click counts are read back after each step. The helpers keep static state, so the fixture
 * resets it around each of its tests, and time moves only when a test advances the runtime. The
 * first and last tests need no fixture: one compares a table of filters, the other creates skins
 * by name.
 */
#include <gtest/gtest.h>

#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SimpleButton.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ButtonEffectTool.h"
#include "tool/ButtonTool.h"
#include "tool/CursorsTool.h"
#include "tool/EffectUtils.h"
#include "tool/FilterEffect.h"
#include "view/BuiltInSkins.h"

namespace {

using Filters = std::vector<std::shared_ptr<rt::BitmapFilter>>;

// Holds a 400 by 300 stage whose button covers x 0 to 100 and y 0 to 40. The button paints its own
// background, so a tap can hit it apart from its two children, and "taps" counts the clicks that
// reach its listener.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        EffectUtils::reset();
        rt::Platform::install(&platform);
        stage = rt::make<rt::Stage>(400, 300);
        button = rt::make<rt::MovieClip>();
        button->graphics().beginFill(0x336699, 1);
        button->graphics().drawRect(0, 0, 100, 40);
        button->graphics().endFill();
        label = rt::make<rt::TextField>();
        label->setName("label");
        icon = rt::make<rt::Sprite>();
        button->addChild(icon);
        button->addChild(label);
        stage->addChild(button);
        button->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++taps; });
    }
    // The cursor test stores a raw pointer to the fixture's stage, and the platform is installed
    // by address. Both are fixture members, so the static holders are reset here, while those
    // objects still live.
    void TearDown() override {
        CursorsTool::reset();
        EffectUtils::reset();
        rt::Platform::install(nullptr);
    }
    // Presses and releases at one stage point, so hit testing decides who gets the click. A test
    // learns whether input got through by comparing the count before and after.
    void tap(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    rt::RecordingPlatform platform;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::MovieClip> button;
    std::shared_ptr<rt::TextField> label;
    std::shared_ptr<rt::Sprite> icon;
    int taps = 0;
};

}  // namespace

TEST(FilterEffectTable, HoldsTheSharedValues) {
    // The matrix has four rows of five. Red, green and blue share one row of weights, so they come
    // out equal: pure red 255 gives about 78.7 in all three. The weights add up to 1, which keeps
    // white white, and the last row passes alpha through.
    auto gray = FilterEffect::grayFilter()->matrix;
    EXPECT_EQ(gray, (std::array<double, 20>{0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                            0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0}));
    EXPECT_EQ(FilterEffect::grayBlackFilter()->matrix[1], 0.1);
    EXPECT_EQ(FilterEffect::grayFilter2()->matrix[6], 0.9);
    struct Diag {
        std::shared_ptr<rt::ColorMatrixFilter> f;
        double r, g, b;
    };
    // Only the first entry names its type, which fixes the element type for the bare braces after
    // it. Slots 0, 6, 12 and 18 are the diagonal of the five-wide rows, the factor each channel
    // applies to itself.
    for (const Diag& d : {Diag{FilterEffect::whiteColorFilter(), 2, 2, 2},
                          {FilterEffect::whiteColorFilter1(), 1.5, 1.5, 1.5},
                          {FilterEffect::redColorFilter(), 2, 0, 0},
                          {FilterEffect::greenColorFilter(), 0, 1, 0},
                          {FilterEffect::yellowColorFilter(), 2, 2, 0}}) {
        EXPECT_EQ(d.f->matrix[0], d.r);
        EXPECT_EQ(d.f->matrix[6], d.g);
        EXPECT_EQ(d.f->matrix[12], d.b);
        EXPECT_EQ(d.f->matrix[18], 1);
    }
    struct Glow {
        std::shared_ptr<rt::GlowFilter> f;
        uint32_t color;
        double blur, strength;
    };
    for (const Glow& g : {Glow{FilterEffect::blackGlowFilter(), 0, 2, 100},
                          {FilterEffect::blackGlowFilter1(), 0, 1.5, 100},
                          {FilterEffect::blackGlowFilter2(), 0, 1.5, 200},
                          {FilterEffect::blackGlowFilter3(), 0, 1.5, 2},
                          {FilterEffect::blackGlowFilter4(), 0, 2, 1000},
                          {FilterEffect::blackGlowFilter5(), 0, 2, 10},
                          {FilterEffect::buleGlowFilter(), 0x00FFFF, 10, 2},
                          {FilterEffect::glowFilter(), 0xFFFFFF, 10, 2},
                          {FilterEffect::greenGlowFilter(), 0x00FF00, 5, 10}}) {
        EXPECT_EQ(g.f->color, g.color);
        EXPECT_EQ(g.f->blurX, g.blur);
        EXPECT_EQ(g.f->blurY, g.blur);
        EXPECT_EQ(g.f->strength, g.strength);
        EXPECT_EQ(g.f->quality, 1);
        EXPECT_FALSE(g.f->inner || g.f->knockout);
    }
    EXPECT_EQ(FilterEffect::grayFilter(), FilterEffect::grayFilter());  // one shared record
    rt::Sprite s;
    // Glow is second in the list, so hasFilter must look past the first entry.
    s.setFilters({FilterEffect::blurFilter(), FilterEffect::glowFilter()});
    EXPECT_TRUE(FilterEffect::hasFilter(s, FilterEffect::Kind::Glow));
    EXPECT_TRUE(FilterEffect::hasFilter(s, FilterEffect::Kind::Blur));
    EXPECT_FALSE(FilterEffect::hasFilter(s, FilterEffect::Kind::ColorMatrix));
}

TEST_F(ButtonsTest, TheTwoEnableFormsDifferInTheButtonsOwnInput) {
    // A glow is set first to show that disabling replaces the filter list instead of adding to it.
    button->setFilters({FilterEffect::glowFilter()});
    ButtonTool::setBtnEnadled(*button, false);
    // The vectors compare shared pointers by address, so this holds only while grayFilter() hands
    // out one shared object and the button keeps that same object.
    EXPECT_EQ(button->filters(), Filters{FilterEffect::grayFilter()});
    EXPECT_FALSE(button->mouseChildren());
    tap(10, 10);
    EXPECT_EQ(taps, 1);  // still tapped (and a tooltip on it still shows)
    ButtonTool::setBtnEnadled1(*button, false);
    tap(10, 10);
    EXPECT_EQ(taps, 1);
    // Enabling empties the whole list, so the glow goes along with the grey.
    button->setFilters({FilterEffect::glowFilter(), FilterEffect::grayFilter()});
    ButtonTool::setBtnEnadled1(*button, true);
    EXPECT_TRUE(button->filters().empty());
    EXPECT_TRUE(button->mouseChildren());
    tap(10, 10);
    EXPECT_EQ(taps, 2);

    // An editor button has no children of its own: grey, and taps by form.
    auto up = rt::make<rt::Shape>();
    up->graphics().beginFill(0xff0000, 1);
    up->graphics().drawRect(0, 0, 50, 50);
    auto editor = rt::make<rt::SimpleButton>(up);
    // At x 200 the square covers 200 to 250, so the tap at 210 cannot land on the fixture's
    // button.
    editor->setX(200);
    stage->addChild(editor);
    int editorTaps = 0;
    editor->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++editorTaps; });
    ButtonTool::setBtnEnadled(*editor, false);
    tap(210, 10);
    EXPECT_EQ(editorTaps, 1);
    EXPECT_EQ(editor->filters(), Filters{FilterEffect::grayFilter()});
    ButtonTool::setBtnEnadled1(*editor, false);
    tap(210, 10);
    EXPECT_EQ(editorTaps, 1);
}

TEST_F(ButtonsTest, AddLabelLetsTapsOnTheCaptionThrough) {
    // The caption gets the button's full size, so the tap at (20, 20) falls on the caption and
    // must still reach the button's listener.
    label->setWidth(100);
    label->setHeight(40);
    ButtonTool::addLabel(*button, "<b>确定</b>");
    EXPECT_EQ(label->text(), "确定");
    EXPECT_FALSE(label->mouseWheelEnabled());
    tap(20, 20);
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonsTest, TimedDisableCountsDownInTheCaptionAndEnablesAtTheEnd) {
    ButtonTool::addLabel(*button, "呼救");
    // A filter on the button would also tint its caption. With labelGray off the grey therefore
    // goes on the icon, and the button's own list stays empty.
    ButtonTool::setEnableByTime(button, "{x}秒 {x}", 10, {.gray = true, .labelGray = false});
    EXPECT_EQ(label->text(), "10秒 {x}");  // only the first "{x}"
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_TRUE(button->filters().empty());
    EXPECT_EQ(icon->filters(), Filters{FilterEffect::grayFilter()});
    EXPECT_TRUE(label->filters().empty());  // the caption stays in colour
    std::vector<std::string> shown;
    // "10" shows before any time has passed, so nine steps of a second give 9 down to 1. The tenth
    // restores the caption instead of showing 0.
    for (int s = 1; s <= 9; ++s) {
        rt::Runtime::get().advance(1000);
        shown.push_back(label->text());
    }
    EXPECT_EQ(shown.front(), "9秒 {x}");
    EXPECT_EQ(shown.back(), "1秒 {x}");
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(label->text(), "呼救");
    EXPECT_TRUE(button->mouseEnabled());
    EXPECT_TRUE(button->mouseChildren());
    EXPECT_TRUE(icon->filters().empty());
    EXPECT_TRUE(button->filters().empty());

    ButtonTool::setEnableByTime(button, "", 3);  // grey whole, caption untouched
    EXPECT_EQ(button->filters(), Filters{FilterEffect::grayFilter()});
    EXPECT_EQ(label->text(), "呼救");
    // No time has passed since the three-second disable began, so a time of 0 must end a countdown
    // that is still pending.
    ButtonTool::setEnableByTime(button, "{x}", 0);  // at once
    EXPECT_TRUE(button->mouseEnabled());
    EXPECT_TRUE(button->filters().empty());
}

// Covers three routes: an object of tabClass shows its child named "tip", a TipHolder shows the
// object it returns, and a plain button flickers through its filters. While tabClass is empty,
// registering does nothing.
TEST_F(ButtonsTest, AttentionMarkerShowsTipsOrFlickers) {
    auto lib = rt::SkinLibrary::parse(R"(<skins><clip class="TabBarItemSkin"><shape name="tip" visible="false">
        <circle radius="4" fill="#ff0000"/></shape><frame/><frame/></clip></skins>)",
                                      "/tmp/");
    auto tab = std::dynamic_pointer_cast<rt::MovieClip>(lib->create("TabBarItemSkin"));
    ButtonEffectTool::tabClass = {};
    ButtonEffectTool::register_(button, 1);  // before the class is known: nothing
    rt::Runtime::get().advance(80);
    EXPECT_TRUE(button->filters().empty());

    ButtonEffectTool::tabClass = lib->getClass("TabBarItemSkin");
    ButtonEffectTool::register_(tab, 3);
    EXPECT_TRUE(tab->getChildByName("tip")->visible());
    // A flicker would have set filters by now, as the plain button below has them after 40 ms.
    rt::Runtime::get().advance(80);
    EXPECT_TRUE(tab->filters().empty());
    ButtonEffectTool::unregister(tab);
    EXPECT_FALSE(tab->getChildByName("tip")->visible());

    struct Cell : rt::Sprite, ButtonEffectTool::TipHolder {
        std::shared_ptr<rt::Sprite> tip = rt::make<rt::Sprite>();
        std::shared_ptr<rt::DisplayObject> attentionTip() const override { return tip; }
    };
    auto cell = rt::make<Cell>();
    ButtonEffectTool::register_(cell, 5);
    EXPECT_TRUE(cell->tip->visible());
    ButtonEffectTool::unregister(cell);
    EXPECT_FALSE(cell->tip->visible());

    ButtonTool::setBtnEnadled(*button, false);
    ButtonEffectTool::register_(button, 1);
    rt::Runtime::get().advance(40);  // the flicker writes over the grey look
    EXPECT_EQ(button->filters().size(), 2u);
    // Unregistering clears the list and does not bring back the grey that was there before the
    // flicker.
    ButtonEffectTool::unregister(button);
    EXPECT_TRUE(button->filters().empty());
    // tabClass is static and would otherwise carry over into later tests in the same process.
    ButtonEffectTool::tabClass = {};
}

TEST_F(ButtonsTest, TheCursorFollowsThePointerAndLetsTapsThrough) {
    CursorsTool::stage = stage.get();
    auto cursor = rt::make<rt::Sprite>();
    cursor->graphics().beginFill(0xffffff, 1);
    // Drawn from -20 to 20 around its origin, the cursor always covers the pointer, so it would
    // catch each tap if it took input.
    cursor->graphics().drawRect(-20, -20, 40, 40);
    // The pointer moves before the cursor is set: setCursor must take the current position at once
    // and not wait for the next move.
    stage->pointerMove(30, 15);
    CursorsTool::setCursor(cursor);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), cursor);
    EXPECT_EQ(cursor->x(), 30);
    EXPECT_EQ(platform.calls().back().name, "showSystemCursor");
    stage->pointerMove(50, 20);
    EXPECT_EQ(cursor->x(), 50);
    EXPECT_EQ(cursor->y(), 20);
    tap(50, 20);  // under the cursor lies the button
    EXPECT_EQ(taps, 1);
    // A later child lies above the cursor until setCursorIndex moves the cursor back to the last
    // index, which is drawn on top.
    stage->addChild(rt::make<rt::Sprite>());
    CursorsTool::setCursorIndex();
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), cursor);
    CursorsTool::setCursor(nullptr);
    EXPECT_EQ(cursor->parent(), nullptr);
    // The removed cursor must no longer follow: the pointer goes to 70 and its x stays 50.
    stage->pointerMove(70, 20);
    EXPECT_EQ(cursor->x(), 50);
    EXPECT_EQ(platform.calls().back().arg, "true");
}

// The editor skins the application declares are in its own library: the
// check box with its two buttons and caption, the four clip buttons whose
// one named child is the HTML caption, and the formation's action clip.
TEST(DeclaredSkins, TheApplicationsEditorSkinsAreInItsLibrary) {
    rt::Runtime::get().reset();
    auto lib = BuiltInSkins::library();
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->problems(), 0);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lib->create("CheckBoxSkin"));
    ASSERT_TRUE(box);
    for (const char* part : {"selected", "unSelected", "label"}) EXPECT_TRUE(box->getChildByName(part)) << part;
    for (const char* name : {"Font2_McBtnSkin", "Font4_McBtnSkin", "Font5_McBtnSkin", "Font7_McBtnSkin"}) {
        SCOPED_TRACE(name);
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lib->create(name));
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->numChildren(), 1);
        auto label = std::dynamic_pointer_cast<rt::TextField>(clip->getChildAt(0));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->name(), "label");
        label->setHtmlText("<b>出征</b>");
        EXPECT_EQ(label->text(), "出征") << "the caption holds HTML text";
    }

    auto holder = rt::make<rt::Sprite>();
    auto action = std::dynamic_pointer_cast<rt::MovieClip>(lib->create("FormationActionSkin"));
    ASSERT_TRUE(action);
    // The holder exists so that a bubbling "stop" would have a parent to be heard on.
    holder->addChild(action);
    int stops = 0, heardAbove = 0;
    action->addEventListener("stop", [&](rt::Event&) {
        ++stops;
        EXPECT_EQ(action->currentFrame(), 64);
    });
    holder->addEventListener("stop", [&](rt::Event&) { ++heardAbove; });
    // Length of one frame in milliseconds, so the steps below count frames whatever the frame
    // rate; at 25 a second it would be 40.
    const double frame = 1000.0 / rt::Runtime::get().frameRate();
    rt::Runtime::get().advance(10 * frame);
    EXPECT_EQ(action->currentFrame(), 1) << "placed, it stands still";
    action->play();
    // Going from frame 1 to 64 takes 63 steps, so 80 leave room to show that the clip stays on 64
    // and reports its stop once.
    rt::Runtime::get().advance(80 * frame);
    EXPECT_EQ(action->currentFrame(), 64);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(heardAbove, 0) << "the stop does not bubble";
}
