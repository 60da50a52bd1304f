// Tab bars: the event now and the marking one frame later, the editor-placed
// tabs, and tabs paired with views.
#include "GameLogic/Event/GameEvent.h"
#include "WidgetsFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/Tab/CTabBar.h"
#include "view/Tab/TabBar.h"
#include "view/Tab/TabView.h"

namespace widgets {
namespace {

// The fixture records the two effects of a choice apart from each other: events holds the indexes
// announced, and frames() reads the look of the tabs. Comparing them before and after frame()
// shows which effect came when.
class TabBarTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The bar gets the class of its tabs and creates them itself in init(). The tests that use
        // initByBtuutonSkins pass finished clips from skins() instead.
        bar = rt::make<TabBar>(library->getClass("TabClip"));
        root->addChild(bar);
        bar->addEventListener(GameEvent::SELECT_ITEM, [this](rt::Event& e) {
            EXPECT_TRUE(e.bubbles());
            // any_cast throws if the data is not an int, so the type of the event's data is
            // checked along with its value.
            events.push_back(std::any_cast<int>(e.as<GameEvent>()->data));
        });
    }
    // Frame 1 is the plain look and frame 2 the chosen one, so {1, 1, 2} means that the third tab
    // is marked.
    std::vector<int> frames() const {
        std::vector<int> out;
        for (const auto& t : bar->buttonList()) out.push_back(t->currentFrame());
        return out;
    }
    std::vector<TabBar::Tab> skins(int n) {
        std::vector<TabBar::Tab> out;
        for (int i = 0; i < n; ++i) out.push_back(library->getClass("TabClip").createAs<rt::MovieClip>());
        return out;
    }
    std::shared_ptr<TabBar> bar;
    std::vector<int> events;
};

TEST_F(TabBarTest, AChoiceIsAnnouncedAtOnceAndMarkedOnTheNextFrame) {
    // The count is 0, yet three tabs are made: here the list of titles decides the number.
    bar->init(0, {"道具", "装备", "宝石"});
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1})) << "init marks nothing";
    EXPECT_EQ(bar->tabCount(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(bar->getBar(1)->getChildByName("label"))->text(), "装备");
    bar->selectItemByIndex(2);
    EXPECT_EQ(events, std::vector<int>{2});
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1}));
    // The marking is held back until this frame. Without the call the tabs would still show {1, 1,
    // 1}, although the event has already gone out.
    frame();
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 2}));

    tap(*bar->getBar(2));
    EXPECT_EQ(events, std::vector<int>{2}) << "the chosen tab sends nothing";
    tap(*bar->getBar(0));
    bar->selectItemByIndex(1);  // two choices in one frame: the last is marked
    frame();
    EXPECT_EQ(frames(), (std::vector<int>{1, 2, 1}));
    // Both choices of that frame were announced, 0 and then 1, but tab 0 was not marked in
    // between. A listener can therefore hear of a tab that never gets the chosen look.
    EXPECT_EQ(events, (std::vector<int>{2, 0, 1}));

    // -1 is sent to the listeners like an index, so they have to expect a value that fits no tab.
    bar->selectItemByIndex(-1);
    frame();
    EXPECT_EQ(frames(), (std::vector<int>{1, 2, 1})) << "-1 leaves every look";
    EXPECT_EQ(events.back(), -1);
}

TEST_F(TabBarTest, MarkingWithoutAnEventAndShowingTheViews) {
    std::vector<std::shared_ptr<rt::DisplayObject>> views{rt::make<rt::Sprite>(), rt::make<rt::Sprite>()};
    // The false asks for no event. The choice of tab 0 is held at once all the same, and its look
    // and the views are checked after the next frame.
    bar->initByBtuutonSkins(skins(2), {"a", "b"}, 4, false, views);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bar->selectItem(), 0);
    frame();
    EXPECT_EQ(frames(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(views[0]->visible());
    EXPECT_FALSE(views[1]->visible());
    EXPECT_EQ(bar->getBar(1)->x(), 64);

    // This call marks at once, with no frame() needed, and is silent. It does not switch the
    // views, so a caller that wants them to match has to do that itself.
    bar->changeTabByIndex(1);
    EXPECT_EQ(frames(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(views[0]->visible()) << "changeTabByIndex leaves the views";
    EXPECT_TRUE(events.empty());
}

TEST_F(TabBarTest, TheMarkingRunsAlsoOffTheDisplay) {
    // The fixture's pointer keeps the bar alive. The next frame must reach it even with no parent,
    // so a choice made before the bar is shown is not lost.
    root->removeChild(bar);
    bar->init(3);
    bar->selectItemByIndex(2);
    frame();
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 2}));
}

TEST_F(TabBarTest, ARebuildWithTheEventKeepsTheHeldChoiceSilent) {
    bar->isInitDispatchEvent = true;
    bar->initByBtuutonSkins(skins(2), {"a", "b"});
    EXPECT_EQ(events, std::vector<int>{0});
    // removeAll drops the tabs but not the held index 0. Choosing tab 0 in the rebuild is then no
    // change, so it stays silent like a tap on the chosen tab.
    bar->removeAll();
    EXPECT_EQ(bar->tabCount(), 0);
    EXPECT_EQ(bar->numChildren(), 0);
    bar->initByBtuutonSkins(skins(3), {"a", "b", "c"});
    EXPECT_EQ(events, std::vector<int>{0}) << "tab 0 is the held choice";
}

TEST_F(TabBarTest, LayoutClosesTheGapsOfHiddenTabs) {
    bar->init(2);
    // Without titles the tabs are numbered from 1, so the tab at index 1 reads "2".
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(bar->getBar(1)->getChildByName("label"))->text(), "2");
    // Hiding alone moves nothing; layout() has to follow. The hidden tab keeps its index, so the
    // visible one is still getBar(1) even at x 0.
    bar->getBar(0)->setVisible(false);
    bar->layout();
    EXPECT_EQ(bar->getBar(1)->x(), 0);
    EXPECT_EQ(bar->tabVisibleCount(), 1);
    EXPECT_EQ(bar->getFirstVisibleIndex(), 1);
    EXPECT_EQ(rt::resolvePath(bar.get(), "tab1"), bar->getBar(1).get());
    // Without an argument the last tab goes, and its name "tab1" no longer resolves.
    bar->removeButton();
    EXPECT_EQ(bar->tabCount(), 1);
    EXPECT_EQ(rt::resolvePath(bar.get(), "tab1"), nullptr);
}

class CTabBarTest : public WidgetsTest {};

TEST_F(CTabBarTest, TitlesFindTheTabsAndAnnounceTheChoiceAgain) {
    auto s = skin("TabsSkin");
    CTabBar bar(s);
    EventLog log;
    // The log has to watch before setLabels, since that call already chooses tab 0 and sends the
    // first "change".
    log.watch(bar, {"change"});
    bar.setLabels({"一", "二", "三"});
    ASSERT_EQ(bar.buttons().size(), 3u);
    EXPECT_EQ(bar.buttons()[0]->currentFrame(), 2);
    EXPECT_EQ(log.seen.size(), 1u);

    tap(*bar.buttons()[2]);
    EXPECT_EQ(bar.selectIndex(), 2);
    EXPECT_EQ(bar.buttons()[0]->currentFrame(), 1);
    // An index past the last tab is accepted: it clears every mark and is still announced. The
    // three events so far are setLabels, the tap and this call.
    bar.setSelectIndex(5);
    for (const auto& t : bar.buttons()) EXPECT_EQ(t->currentFrame(), 1);
    EXPECT_EQ(log.seen.size(), 3u);

    bar.setLabels({"甲", "乙", "丙", "丁"});  // no "tab3": skipped
    EXPECT_EQ(bar.buttons().size(), 3u);
    EXPECT_EQ(log.seen.size(), 4u) << "the held choice is announced again";
    bar.buttons()[0]->setVisible(false);
    bar.layout();
    EXPECT_EQ(bar.buttons()[1]->x(), 0);
    // With tab 0 hidden, tab 1 moves to 0 and tab 2 follows at 70, so a hidden tab takes up no
    // width.
    EXPECT_EQ(bar.buttons()[2]->x(), 70);
}

TEST_F(CTabBarTest, TabViewShowsTheViewOfTheChosenTab) {
    auto s = skin("TabsSkin");
    TabView tv;
    EventLog log;
    log.watch(tv, {"change"});
    std::vector<TabViewRecord> records;
    for (int i = 0; i < 3; ++i)
        records.push_back({std::static_pointer_cast<rt::MovieClip>(s->getChildByName("tab" + std::to_string(i))),
                           rt::make<rt::Sprite>()});
    // Before any records are set, -1 stands for no choice.
    EXPECT_EQ(tv.selectedIndex(), -1);
    tv.setDataProvider(records);
    EXPECT_EQ(tv.selectedIndex(), 0);
    EXPECT_EQ(tv.selectedItem(), records[0].view);
    EXPECT_TRUE(records[0].view->visible());
    EXPECT_FALSE(records[1].view->visible());
    tv.setDataProvider(records);
    EXPECT_EQ(log.seen.size(), 1u) << "the list already held changes nothing";

    tap(*records[2].tab);
    EXPECT_EQ(records[2].tab->currentFrame(), 2);
    EXPECT_TRUE(records[2].view->visible());
    tv.setSelectedItem(records[1].view);
    EXPECT_EQ(tv.selectedIndex(), 1);
    // A view that is in no record and an index past the end are both ignored, unlike in CTabBar.
    // The count stays at 3: the first records, the tap and the choice of records[1].
    tv.setSelectedItem(rt::make<rt::Sprite>());
    tv.setSelectedIndex(9);
    EXPECT_EQ(tv.selectedIndex(), 1);
    EXPECT_EQ(log.seen.size(), 3u);

    // The shorter list holds the same records but is not equal to the held one, so it counts as
    // new. Index 0 is already chosen, by the fourth event, and the fifth comes from the new list
    // alone.
    std::vector<TabViewRecord> other(records.begin(), records.begin() + 2);
    tv.setSelectedIndex(0);
    tv.setDataProvider(other);
    EXPECT_EQ(log.seen.size(), 5u) << "new records mark their first tab";
}

}  // namespace
}  // namespace widgets
