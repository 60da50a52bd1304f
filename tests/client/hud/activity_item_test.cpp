// The activity button and the row that holds them.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameMvc/GameFacade.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"
#include "tool/IosTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/main/ActivityItem.h"
#include "view/main/HBox.h"

namespace hud {
namespace {

// Builds activity buttons from plain drawn icons, without the rest of the HUD, and checks them
// alone, on a stage and in a row. Each test makes its icons inside a shared skin sprite and wraps
// them in items, which take the icons over. The later tests follow what an item passes on: show
// and hide events, taps, its rectangle on the stage, and the visibility changes by which the row
// lays itself out again. The client's shared state is reset before and after each test.
class ActivityItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        testsupport::registerLibrary("mainUISwf");
    }
    void TearDown() override {
        // The scale is static and outlives the test that changes it, so it goes back to 1 here
        // even when an assertion ended that test early.
        IosTool::pointScale = 1;
        testsupport::resetClient();
    }
    // An icon of w x 60 named `name` inside a skin at (x, y).
    std::shared_ptr<rt::Sprite> icon(const std::string& name, double w = 58, double x = 0, double y = 0) {
        auto s = rt::make<rt::Sprite>();
        s->setName(name);
        // The filled rectangle gives the sprite its bounds: the sizes, the row's positions and the
        // tap test all rest on it.
        s->graphics().beginFill(0x808080);
        s->graphics().drawRect(0, 0, w, 60);
        s->graphics().endFill();
        s->setPosition(x, y);
        skin->addChild(s);
        return s;
    }
    // Made with the fixture object, so it exists before SetUp runs, and each test has its own.
    std::shared_ptr<rt::Sprite> skin = rt::make<rt::Sprite>();
};

TEST_F(ActivityItemTest, TheItemTakesTheIconOutOfItsSkinWithItsName) {
    auto button = icon("luckyWheelBtn", 58, 30, 40);
    auto item = rt::make<ActivityItem>(button);
    EXPECT_EQ(skin->numChildren(), 0);
    EXPECT_EQ(button->parent(), item.get());
    // The icon stood at x 30 in the skin; inside the item it starts again from the item's own
    // origin.
    EXPECT_EQ(button->x(), 0);
    EXPECT_EQ(item->name(), "luckyWheelBtn");
    EXPECT_EQ(item->width(), 58) << "the icon's size: dot and bar do not count";
    EXPECT_EQ(item->height(), 60);
    EXPECT_FALSE(item->isOpen);
    EXPECT_FALSE(item->isExpect);
    EXPECT_FALSE(item->dotVisible());
    EXPECT_FALSE(item->timeBarVisible());
    EXPECT_EQ(item->dotHolder()->x(), 48);
    EXPECT_EQ(item->dotHolder()->y(), -5);
    EXPECT_EQ(item->timeBar()->x(), 9);
    EXPECT_EQ(item->timeBar()->y(), 72);
    EXPECT_EQ(item->timeBar()->name(), "timeBar");
}

TEST_F(ActivityItemTest, CountsWarningsAndTheCountdownBar) {
    auto item = rt::make<ActivityItem>(icon("junkBtn"));
    // Zero and negative counts both mean no dot, whatever the second argument says.
    for (int value : {0, -3}) {
        item->showCount(value, 4717);
        EXPECT_FALSE(item->isExpect) << value;
        EXPECT_FALSE(item->dotVisible()) << value;
    }
    item->showCount(2);
    EXPECT_TRUE(item->isExpect && item->dotVisible());
    // Clears the count first, so that the dot seen next can come from the warning alone.
    item->showCount(0);
    item->setWarn(true);
    EXPECT_TRUE(item->dotVisible());
    EXPECT_FALSE(item->isExpect) << "a dot without counting as expected";
    ToolTip::register_(*item->icon(), "tip");
    item->setWarn(false);
    EXPECT_FALSE(item->dotVisible());
    item->moveCountIcon(24, -3);
    EXPECT_EQ(item->dotHolder()->x(), 24);

    auto* text = dynamic_cast<rt::TextField*>(
        static_cast<rt::DisplayObjectContainer&>(*item->timeBar()).getChildByName("timeText").get());
    ASSERT_TRUE(text);
    item->showTime(true, "12:30");
    EXPECT_TRUE(item->timeBarVisible());
    EXPECT_EQ(text->text(), "12:30");
    item->showTime(false, "ignored");
    EXPECT_FALSE(item->timeBarVisible());
    EXPECT_EQ(text->text(), "12:30") << "hiding leaves the text";
    // With no text given, the bar shows an empty one instead of the "12:30" it had kept.
    item->showTime(true);
    EXPECT_EQ(text->text(), "");
}

TEST_F(ActivityItemTest, VisibilityWritesAnnounceThemselvesEveryTime) {
    auto item = rt::make<ActivityItem>(icon("pubBtn"));
    std::vector<std::string> events;
    item->addEventListener(ActivityItem::SHOW, [&](rt::Event&) { events.push_back("show"); });
    item->addEventListener(ActivityItem::HIDE, [&](rt::Event&) { events.push_back("hide"); });
    item->setVisible(true);
    item->setVisible(true);
    // The call goes through a base reference, so the event comes only if the item's own setVisible
    // is reached by virtual dispatch.
    rt::DisplayObject& plain = *item;
    plain.setVisible(false);  // through the base as well
    EXPECT_EQ(events, (std::vector<std::string>{"show", "show", "hide"}));
}

TEST_F(ActivityItemTest, AGreyItemStillTakesTaps) {
    auto item = rt::make<ActivityItem>(icon("copyBtn"));
    auto stage = std::make_shared<rt::Stage>(800, 480);
    stage->addChild(item);
    item->setPosition(100, 100);
    int taps = 0;
    item->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++taps; });
    // The argument is inverted: false turns the grey on, true takes it off.
    item->setUnGray(false);
    ASSERT_EQ(item->filters().size(), 1u);
    EXPECT_EQ(item->filters()[0], FilterEffect::grayFilter());
    EXPECT_FALSE(item->mouseChildren());
    // The item stands at (100, 100), so this point lies 10 pixels inside its 58 x 60 icon.
    stage->pointerDown(110, 110);
    stage->pointerUp(110, 110);
    EXPECT_EQ(taps, 1) << "the item itself takes the tap";
    // A tap dispatched on the icon reaches the item too.
    rt::MouseEvent click(rt::MouseEvent::CLICK, true);
    // Dispatching directly skips the stage's hit test, so the disabled mouseChildren does not
    // matter; the event bubbles from the icon up to its parent.
    item->icon()->dispatchEvent(click);
    EXPECT_EQ(taps, 2);
    item->setUnGray(true);
    EXPECT_TRUE(item->filters().empty());
    EXPECT_TRUE(item->mouseChildren());
}

TEST_F(ActivityItemTest, TheRectIsTheStagePlaceInLogicalPixels) {
    auto stage = std::make_shared<rt::Stage>(1280, 720);
    auto space = rt::make<rt::Sprite>();
    space->setPosition(40, 30);
    stage->addChild(space);
    auto item = rt::make<ActivityItem>(icon("worldBossBtn", 70));
    item->setPosition(100, 50);
    stage->addChild(item);
    IosTool::pointScale = 480.0 / 720.0;
    const rt::Rect r = item->getRect(space.get());
    // Only the position is scaled: x is 100 - 40 = 60, times 2/3 gives 40, while width and height
    // stay 70 and 60.
    EXPECT_DOUBLE_EQ(r.x, 60 * IosTool::pointScale);
    EXPECT_DOUBLE_EQ(r.y, 20 * IosTool::pointScale);
    EXPECT_EQ(r.width, 70);
    EXPECT_EQ(r.height, 60);
}

TEST_F(ActivityItemTest, TheRowLaysOutItsVisibleChildrenAndCallsBack) {
    auto box = rt::make<HBox>();
    box->setGap(4);
    int layouts = 0;
    box->layoutCallBackFunction = [&] { ++layouts; };
    auto a = rt::make<ActivityItem>(icon("a", 58));
    auto b = rt::make<ActivityItem>(icon("b", 40));
    auto c = rt::make<ActivityItem>(icon("c", 58));
    box->addChild(a);
    box->addChild(b);
    box->addChild(c);
    EXPECT_EQ(layouts, 3) << "after every add";
    // Each place is the previous one plus width and gap: 58 + 4 = 62, then 62 + 40 + 4 = 106.
    EXPECT_EQ(b->x(), 62);
    EXPECT_EQ(c->x(), 106);
    b->setVisible(false);
    EXPECT_EQ(c->x(), 62) << "an invisible child takes no place";
    EXPECT_EQ(box->getVisibleNumChildren(), 2);
    c->setVisible(true);  // unchanged, still announced
    // Three adds, the hiding of b and this repeated show make five, since the row lays out on each
    // announcement, changed or not.
    EXPECT_EQ(layouts, 5);
    box->removeChild(a);
    EXPECT_EQ(c->x(), 0) << "re-laid on a removal";
    EXPECT_EQ(layouts, 6);
    a->setVisible(false);
    EXPECT_EQ(layouts, 6) << "a removed child is not listened to";
    box->setGap(10);
    b->setVisible(true);
    // With a gone, b stands at 0 and c follows at 40 + 10 = 50, by the new gap.
    EXPECT_EQ(c->x(), 50);
    for (auto* child : {b.get(), c.get()}) EXPECT_EQ(child->y(), 0);
}

}  // namespace
}  // namespace hud
