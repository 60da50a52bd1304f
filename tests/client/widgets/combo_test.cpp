// The combo list's layout and link events, and the shared action menu:
// placement and flipping at the stage edges, choosing and closing.
#include "WidgetsFixture.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "view/comm/ComboList.h"
#include "view/comm/ComboListTool.h"

namespace widgets {
namespace {

class ComboListTest : public WidgetsTest {
protected:
    std::shared_ptr<ComboList> list() {
        auto l = rt::make<ComboList>(library->getClass("MenuCell"), library->getClass("MenuBg"), 2, 9);
        root->addChild(l);
        return l;
    }
    // The cell passed in must be a container, because the result of the cast is used at once.
    static std::shared_ptr<rt::TextField> label(const rt::DisplayObject& cell) {
        auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&cell);
        return std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label"));
    }
};

// Cells start at the border of 9 and follow in steps of 22: 9, 31, 53. The background counts the
// full step for the last cell too, so three cells need 3 * 22 + 2 * 9 = 84.
TEST_F(ComboListTest, CellsStackInsideTheBackground) {
    auto l = list();
    l->setData({"查看", "加为好友", "私聊"});
    ASSERT_TRUE(l->getItemAt(2));
    EXPECT_EQ(l->getItemAt(0)->y(), 9);
    EXPECT_EQ(l->getItemAt(1)->y(), 31);
    EXPECT_EQ(l->getItemAt(2)->y(), 53);
    EXPECT_EQ(l->getItemAt(0)->x(), 9);
    EXPECT_DOUBLE_EQ(l->background()->height(), 84);
    const double widest = label(*l->getItemAt(0))->boxWidth();
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(label(*l->getItemAt(i))->boxWidth(), widest);
    EXPECT_DOUBLE_EQ(l->background()->width(), l->getItemAt(0)->width() + 18);

    // Empty data removes the old cells and leaves data() false, not pointing to an empty list.
    l->setData({});
    EXPECT_FALSE(l->data());
    EXPECT_EQ(l->numChildren(), 1) << "only the background";
}

TEST_F(ComboListTest, ATapSendsTheCellsValue) {
    auto l = list();
    // An entry of two strings shows the first and sends the second; a plain string serves as both.
    l->setData({ComboEntry("踢出", "7"), "邀请"});
    std::vector<std::string> links;
    l->addEventListener(rt::TextEvent::LINK, [&](rt::Event& e) {
        EXPECT_FALSE(e.bubbles());
        links.push_back(e.as<rt::TextEvent>()->text);
    });
    tap(*l->getItemAt(0));
    tap(*l->getItemAt(1));
    EXPECT_EQ(links, (std::vector<std::string>{"7", "邀请"}));
    // The lookup goes by the value sent, so the text shown on the same cell finds nothing.
    EXPECT_EQ(l->getItemByData("7"), l->getItemAt(0));
    EXPECT_EQ(l->getItemByData("踢出"), nullptr);
}

TEST_F(ComboListTest, LabelFormatWrapsTheLink) {
    auto l = list();
    // The value sits in a single-quoted href, where a bare apostrophe would end the attribute, so
    // it is escaped; the shown text keeps its own.
    l->setData({ComboEntry("a'b", "x'y")});
    l->labelFormate("#2fba1", true, true);
    EXPECT_EQ(label(*l->getItemAt(0))->htmlText(), "<b><u><a href='event:x&apos;y'>a'b</a></u></b>")
        << "a colour of six characters is ignored";
    // The markup is built anew at each call: bold and underline, not asked for here, are gone.
    l->labelFormate("#2fba18");
    EXPECT_EQ(label(*l->getItemAt(0))->htmlText(), "<font color='#2fba18'><a href='event:x&apos;y'>a'b</a></font>");
}

class ActionMenuTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        target = rt::make<rt::Sprite>();
        target->graphics().beginFill(0x202020);
        target->graphics().drawRect(0, 0, 800, 480);
        // Index 0 keeps the target below the root's other children, although it covers the whole
        // stage.
        root->addChildAt(target, 0);
        ComboListTool::register_(target, {"查看", "私聊"}, [this](rt::TextEvent& e) { chosen.push_back(e.text); });
    }
    // EXPECT is used because a fatal ASSERT cannot leave a function that returns a value.
    rt::Point menuAt(double x, double y) {
        tapAt(x, y);
        EXPECT_TRUE(ComboListTool::isOpen());
        return {ComboListTool::menu().x(), ComboListTool::menu().y()};
    }
    std::shared_ptr<rt::Sprite> target;
    std::vector<std::string> chosen;
};

TEST_F(ActionMenuTest, OpensBesideTheFingerAndFlipsAtTheEdges) {
    ComboList& menu = ComboListTool::menu();
    tapAt(100, 300);
    // The size is read after a first tap has filled the menu, since the expected positions depend
    // on it.
    const double w = menu.width(), h = menu.height();
    ASSERT_GT(w, 0);
    EXPECT_EQ(menu.parent(), interActive.get());
    struct Case {
        const char* where;
        double tapX, tapY;
        rt::Point menu;
    };
    // The menu stands 10 right of the tap (100 + 10 = 110) or, without room, ends at the stage
    // edge, 800 - w. Its bottom is 10 above the tap; at the top there is no room for that, and its
    // top goes to 5 - 10 = -5.
    const Case cases[] = {
        {"bottom left", 100, 470, {110, 470 - h - 10}},
        {"bottom right", 790, 470, {800 - w, 470 - h - 10}},
        {"top left", 100, 5, {110, -5}},
        {"top right", 790, 5, {800 - w, -5}},
        {"middle", 400, 300, {410, 300 - h - 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const rt::Point at = menuAt(c.tapX, c.tapY);  // a tap on the target refills and moves the open menu
        EXPECT_NEAR(at.x, c.menu.x, 1e-9);
        EXPECT_NEAR(at.y, c.menu.y, 1e-9);
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ActionMenuTest, TouchPointsAreTurnedIntoDesignUnits) {
    // The tap at (200, 600) becomes (100, 300), which gives x = 100 + 10. Without the root's scale
    // the tap would miss the target, which is only 480 high.
    IosTool::pointScale = 0.5;  // a screen twice the design size; the root is scaled by 2
    root->setScale(2);
    tapAt(200, 600);
    EXPECT_EQ(ComboListTool::menu().x(), 110);
    EXPECT_EQ(ComboListTool::menu().y(), 300 - ComboListTool::menu().height() - 10);
}

TEST_F(ActionMenuTest, AChoiceClosesTheMenuAndCallsBack) {
    tapAt(300, 300);
    ComboList& menu = ComboListTool::menu();
    tap(*menu.getItemAt(1));
    EXPECT_EQ(chosen, std::vector<std::string>{"私聊"});
    EXPECT_FALSE(ComboListTool::isOpen());
    EXPECT_EQ(menu.parent(), nullptr);

    ComboListTool::register_(target, {"一", "二", "三"},
                             [this](rt::TextEvent& e) { chosen.push_back("new " + e.text); });
    tapAt(300, 300);
    EXPECT_EQ(menu.data()->size(), 3u) << "registering again replaces the entries";
    // Unregistering leaves the open menu on show; its next choice still closes it, but the
    // callback is gone.
    ComboListTool::unregister(*target);
    tap(*menu.getItemAt(0));
    EXPECT_EQ(chosen.size(), 1u) << "an unregistered target gets no call";
    EXPECT_FALSE(ComboListTool::isOpen());
    tapAt(300, 300);
    EXPECT_FALSE(ComboListTool::isOpen()) << "an unregistered target opens nothing";
}

TEST_F(ActionMenuTest, ATapElsewhereClosesWithoutACallback) {
    auto elsewhere = rt::make<rt::Sprite>();
    elsewhere->graphics().beginFill(0);
    elsewhere->graphics().drawRect(0, 0, 50, 50);
    // Added to the stage after the root, this sprite takes the tap at (20, 20); on the target the
    // same tap would open the menu again.
    stage->addChild(elsewhere);
    tapAt(300, 300);
    tapAt(20, 20);
    EXPECT_FALSE(ComboListTool::isOpen());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ActionMenuTest, ALinkOpensTheMenuOnlyForItsEventText) {
    ComboListTool::unregister(*target);
    auto field = rt::make<rt::TextField>();
    root->addChild(field);
    std::vector<std::string> calls;
    ComboListTool::registerLink(
        field, {"查看"}, [&](rt::TextEvent& e, const std::string& name) { calls.push_back(e.text + "@" + name); },
        "张三");
    // The link events below are built without a position, so the menu opens beside the last
    // pointer position: 200 + 10 = 210.
    stage->pointerMove(200, 200);
    rt::TextEvent other(rt::TextEvent::LINK, "李四");
    field->dispatchEvent(other);
    EXPECT_FALSE(ComboListTool::isOpen());
    rt::TextEvent link(rt::TextEvent::LINK, "张三");
    field->dispatchEvent(link);
    ASSERT_TRUE(ComboListTool::isOpen());
    EXPECT_EQ(ComboListTool::menu().x(), 210);
    tap(*ComboListTool::menu().getItemAt(0));
    EXPECT_EQ(calls, std::vector<std::string>{"查看@张三"});
}

}  // namespace
}  // namespace widgets
