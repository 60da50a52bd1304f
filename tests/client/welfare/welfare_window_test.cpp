// The welfare window on its shipped skin: which tabs show and which one it
// opens on, the activity tier cells by type and state, the login-day cells
// and the recharge page's bar and hint, and what a tap sends.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameMvc/Mediator/gift/ActivitieManagerMeidator.h"
#include "GameMvc/Mediator/gift/ActivitieMediator.h"
#include "GameMvc/Mediator/gift/LoginGiftMediator.h"
#include "GameMvc/Mediator/gift/RechargeGiftMediator.h"
#include "WelfareFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/Tab/TabBar.h"
#include "view/gift/WelfareCells.h"
#include "view/layout/VList.h"

using hud::Fields;
using hud::Sent;

namespace welfaretest {
namespace {

// Tests feed server state in with reply(), open the window with open(), then read what came out
// through requests() and badges(). Both of those hand over what has gathered and empty it, so a
// bare badges() call serves to discard earlier entries before the step under test.
class WelfareWindow : public WelfareTest {
protected:
    // The window opened as the HUD button opens it, or with a tab.
    std::shared_ptr<ActivitieManagerMeidator> open(std::optional<int32_t> tab = std::nullopt) {
        // This tests whether a tab was given, not its value: open(0) links straight to tab 0,
        // while open() leaves the choice of tab to the window.
        if (tab)
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::ACTIVITIE_MANAGER_CONST, EventConst::ACTIVITIE_TABBAR_SELECTEDINDEX, *tab));
        else
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::ACTIVITIE_MANAGER_CONST, EventConst::ACTIVITIE_MEDIATOR_SHOW));
        // The lookup comes after the opening has had 300 ms to run. It can find no window, or one
        // already off the stage, so callers assert on the result before using it.
        advance(300);
        return rt::find<ActivitieManagerMeidator>();
    }
    // Index 0 is the activity tab, 1 the login days and 2 the recharge tiers.
    static std::vector<bool> tabs(const ActivitieManagerMeidator& w) {
        return {w.tabVisible(0), w.tabVisible(1), w.tabVisible(2)};
    }
    template <class Cell>
    static std::vector<std::shared_ptr<Cell>> cells(const VList& list) {
        // Cells that are hidden or hold no data are dropped, so index 0 is the top row in view and
        // not the first row of the data. Fetch again after a scroll or a reply, since the rows in
        // view may have changed.
        return list.cellsFromTop<Cell>([](const Cell& c) { return c.visible() && c.data().has_value(); });
    }
    // Puts the three tabs into a known state. Tier state 3 is claimable and 2 is not yet; login
    // day 1 becomes claimable through 0x0426; the recharge message carries the total, then the
    // number of claimed tiers, here 0. The closing badges() throws away what these replies raised,
    // so a test sees just what the opening raises.
    void pushes(bool activityClaimable, bool loginClaimable, int32_t cash) {
        reply(0x01F4,
              activityList(0, {{101, "开服礼包", false, 2, {{11, 1, activityClaimable ? 3 : 2, {}, 0, 0}}}}).bytes());
        reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
        if (loginClaimable) reply(0x0426, PacketBytes().i32(1).bytes());
        reply(0x01C7, PacketBytes().i32(cash).i32(0).bytes());
        badges();
    }
};

// The badges record how far the search for a tab went. With a claimable activity it stops at once
// and raises {0, true}. With just a recharge tier it passes 0 and 1 as false before {2, true}. A
// linked tab skips the search and raises none, and hidden tabs are passed over, so the demo raises
// {2, false} alone.
TEST_F(WelfareWindow, TheOpeningChoosesTheFirstVisibleTabWithSomethingToClaim) {
    struct Case {
        std::string what;
        std::set<int> open;
        bool activity, loginDay;
        int32_t cash;
        std::optional<int32_t> tab;  // opened on a tab
        std::vector<bool> shown;
        int selected;
        std::vector<WelfareTabEffect> raised;
    };
    const std::vector<Case> cases = {
        {"a claimable activity", kAllOpen, true, true, 100, {}, {true, true, true}, 0, {{0, true}}},
        {"a claimable recharge tier only",
         kAllOpen,
         false,
         false,
         100,
         {},
         {true, true, true},
         2,
         {{0, false}, {1, false}, {2, true}}},
        {"nothing to claim: the first visible tab",
         kAllOpen,
         false,
         false,
         0,
         {},
         {true, true, true},
         0,
         {{0, false}, {1, false}, {2, false}}},
        {"the link to tab 2", kAllOpen, true, true, 100, 2, {true, true, true}, 2, {}},
        {"the demo: the recharge tab alone", {53}, false, false, 0, {}, {false, false, true}, 2, {{2, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The set holds the ids of the open features: 53 alone leaves the recharge tab, and adding
        // 51 brings in the login days.
        enter(c.open);
        pushes(c.activity, c.loginDay, c.cash);
        auto window = open(c.tab);
        ASSERT_TRUE(window && window->isStage());
        EXPECT_EQ(tabs(*window), c.shown);
        EXPECT_EQ(window->selectedTab(), c.selected);
        EXPECT_EQ(badges(), c.raised);
        // Rows must not inherit model or window state, so the fixture is rebuilt after each one.
        // The SetUp after the last row leaves a live fixture for the TearDown that gtest runs
        // itself.
        hud::WireTest::TearDown();
        SetUp();
    }
}

TEST_F(WelfareWindow, TabsWhoseContentRanOutHideAndTheWindowClosesWithoutAny) {
    enter();
    // No activity: tab 0 never shows; every recharge tier claimed: tab 2 goes.
    reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
    reply(0x0426, PacketBytes().i32(1).bytes());
    // A total of 9000 with four claimed tiers, ids 1 to 4. The tab hides because no tier is left
    // to claim, however high the total is.
    reply(0x01C7, PacketBytes().i32(9000).i32(4).i32(1).i32(2).i32(3).i32(4).bytes());
    auto window = open();
    ASSERT_TRUE(window && window->isStage());
    EXPECT_EQ(tabs(*window), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(window->selectedTab(), 1);
    // Every login day claimed or past: nothing is left, the window closes.
    for (int32_t id = 1; id <= 7; ++id) gifts()->changeGiftState(id, GiftVO::HAS_GET);
    window->changeTabVisible();
    EXPECT_FALSE(window->isStage());
    // An activity arriving later does not bring tab 0 back in this run.
    reply(0x01F4, activityList(0, {{101, "a", false, 2, {{11, 1, 3, {}, 0, 0}}}}).bytes());
    // Gift 7 is made claimable again so that the login tab has content and the window has a reason
    // to open. Otherwise a hidden tab 0 would prove nothing.
    gifts()->changeGiftState(7, GiftVO::CAN_GET);
    open();
    EXPECT_FALSE(window->tabVisible(0));
}

TEST_F(WelfareWindow, TierCellsShowTheirButtonByTypeAndState) {
    enter();
    // The columns are tier id, type, state and reward entries. Two rows fit in view, so the four
    // tiers are checked as two pairs: ids 11 and 12 at scroll 0, then 13 and 14 at scroll 2.
    std::vector<Tier> tiers = {
        {11, 1, 3, {110000001, 110000002, 110000003, 110000001, 110000002, 110000003, 110000001}},  // seven entries
        {12, 12, 3, {}},  // claimable without a button type
        {13, 4, 1, {}},   // claimed
        {14, 8, 2, {}},   // not yet
    };
    reply(0x01F4, activityList(0, {{101, "开服礼包", false, 4, tiers}}).bytes());
    auto window = open();
    ASSERT_TRUE(window);
    auto page = rt::find<ActivitieMediator>();
    ASSERT_TRUE(page && page->giftList());
    EXPECT_EQ(page->nameLabel->text(), "开服礼包");
    page->giftList()->scrollBar()->setCurrentScroll(0);
    auto shown = cells<ActivitieGiftListCell>(*page->giftList());
    ASSERT_EQ(shown.size(), 2u) << "two rows in view";
    const auto& claimable = *shown[0];
    EXPECT_TRUE(claimable.btn->visible());
    int items = 0;
    // Hidden item cells stay in items(), so the visible ones are counted. Seven entries were sent,
    // and the seventh has no cell to show it.
    for (const auto& cell : claimable.items()) items += cell->visible() ? 1 : 0;
    EXPECT_EQ(items, 6) << "the first six entries";
    EXPECT_FALSE(claimable.label2->text().empty());
    EXPECT_FALSE(shown[1]->btn->visible()) << "type 12 has no claim button";
    EXPECT_FALSE(shown[1]->stateMC->visible());
    EXPECT_TRUE(shown[1]->label2->text().empty()) << "no entries";

    // The request carries the tier id, 11, not the activity id, 101. Reading requests() here also
    // empties it, so the last check of this test sees the grey button's tap alone.
    tapAt(*claimable.btn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01F3, Fields().intv(11).intv(-1)}}));

    page->giftList()->scrollBar()->setCurrentScroll(2);
    shown = cells<ActivitieGiftListCell>(*page->giftList());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->stateMC->visible());
    EXPECT_EQ(shown[0]->stateMC->currentFrame(), 2) << "the claimed mark";
    EXPECT_FALSE(shown[0]->btn->visible());
    EXPECT_TRUE(shown[1]->btn->visible()) << "not yet: grey";
    // The grey look is a filter on a button that stays visible. The tap therefore lands on it, and
    // it is the tier's state that must keep a request from going out.
    EXPECT_TRUE(shown[1]->btn->filters().size() > 0);
    tapAt(*shown[1]->btn);
    EXPECT_TRUE(requests().empty());
}

// Nothing is pressed here, so the page shows activity 101 by default. The two activities have one
// and two tiers, which lets the size of the tier list confirm that 102 has taken over.
TEST_F(WelfareWindow, ARemovedShownActivityGivesWayToTheFirstAndServerTextShowsAsWritten) {
    enter();
    reply(0x01F4, activityList(0, {{101, "a", false, 2, {{11, 1, 3, {}, 0, 0}}, "<b>粗</b>"},
                                   {102, "b", false, 2, {{21, 1, 2, {}, 0, 0}, {22, 1, 2, {}, 0, 0}}}})
                      .bytes());
    open();
    auto page = rt::find<ActivitieMediator>();
    ASSERT_TRUE(page && page->descLabel);
    // Finding the tags in the label's text means they were kept as characters and not read as
    // markup. A search is used because the label may hold other words around the server's.
    EXPECT_NE(page->descLabel->text().find("<b>粗</b>"), std::string::npos) << page->descLabel->text();
    // A removal message is a 16-bit count followed by that many activity ids.
    reply(0x01F6, PacketBytes().i16(1).i32(101).bytes());
    ASSERT_TRUE(page->shownActivitie());
    EXPECT_EQ(page->shownActivitie()->id, 102);
    EXPECT_EQ(page->nameLabel->text(), "b");
    EXPECT_EQ(page->giftList()->dataProvider().size(), 2u);
}

TEST_F(WelfareWindow, RemovalsKeepThePressedActivityMarkedAndTheLastOneHidesTheTab) {
    enter();
    // The login days give the window a second tab, so it can stay open once the last activity is
    // gone.
    reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
    reply(0x01F4, activityList(0, {{101, "a", false, 2, {{11, 1, 3, {}, 0, 0}}},
                                   {102, "b", false, 2, {{21, 1, 2, {}, 0, 0}, {22, 1, 2, {}, 0, 0}}},
                                   {103, "c", false, 2, {{31, 1, 2, {}, 0, 0}}}})
                      .bytes());
    auto window = open(0);
    auto page = rt::find<ActivitieMediator>();
    ASSERT_TRUE(window && page && page->activitieList());
    auto rows = cells<ActivitieListCell>(*page->activitieList());
    ASSERT_EQ(rows.size(), 3u);
    // Pressing row 1 selects activity 102. The first removal then has to follow the activity and
    // not the row number: with 101 gone, 102 sits in row 0 and the mark must be there.
    tapAt(*rows[1]);
    ASSERT_TRUE(page->selectedVO);
    EXPECT_EQ(page->selectedVO->id, 102);

    // Unlike the other tables, these steps run in order on one window, each starting from the list
    // the previous one left.
    struct Step {
        int32_t removed;
        int32_t shown;  // 0: none
        int marked;     // the marked row
        size_t tiers;   // rows of the tier list
        bool tab;       // tab 0 still there
    };
    const std::vector<Step> steps = {
        {101, 102, 0, 2, true},  // a row before the pressed one goes: the mark moves with it
        {102, 103, 0, 1, true},  // the pressed one goes: the first remaining shows
        {103, 0, -1, 0, false},  // the last one goes: no tiers, the tab hides
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.removed);
        badges();
        reply(0x01F6, PacketBytes().i16(1).i32(s.removed).bytes());
        EXPECT_EQ(page->shownActivitie() ? page->shownActivitie()->id : 0, s.shown);
        // With no activity left there is no row to mark, so -1 skips the check.
        if (s.marked >= 0) {
            EXPECT_EQ(page->activitieList()->selectedIndex(), s.marked);
        }
        EXPECT_EQ(page->giftList()->dataProvider().size(), s.tiers);
        EXPECT_EQ(window->tabVisible(0), s.tab);
        EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 0u) << "a removal tells no button";
        const auto raised = badges();
        ASSERT_FALSE(raised.empty());
        // Activity 101 held the one claimable tier. Once it is removed the rest are "not yet", so
        // the first badge raised for tab 0 must be off at each step.
        EXPECT_EQ(raised.front(), (WelfareTabEffect{0, false}));
    }
    EXPECT_TRUE(window->isStage());
    EXPECT_EQ(window->selectedTab(), 1) << "the login-day tab is left";
}

// No activity list has been sent, so the addition cannot count on one being there. A count of 0
// must still leave an empty model and an empty list on the page. open(0) is needed because a plain
// open() would go to a visible tab and not build this page.
TEST_F(WelfareWindow, AnEmptyAdditionReachesAPageBuiltWithoutAList) {
    enter();
    reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
    open(0);
    auto page = rt::find<ActivitieMediator>();
    ASSERT_TRUE(page && page->hasComponent()) << "the link to tab 0 builds the page";
    reply(0x01F5, PacketBytes().i16(0).bytes());
    ASSERT_TRUE(gifts()->actiivtieListModel);
    EXPECT_TRUE(gifts()->actiivtieListModel->empty());
    EXPECT_TRUE(page->activitieList()->dataProvider().empty());
}

// The recharge claim while the window is built: the last unclaimed tier
// hides tab 2, and with no tab left the window closes.
TEST_F(WelfareWindow, TheLastRechargeClaimHidesItsTabAndClosesAnEmptyWindow) {
    // tier is the id claimed last, tab2 and onStage are the result, and selected is compared only
    // while the window is on stage.
    struct Case {
        std::string what;
        std::set<int> open;
        int32_t tier;
        bool tab2, onStage;
        int selected;
    };
    const std::vector<Case> cases = {
        {"a tier left", kAllOpen, 3, true, true, 2},
        {"the last tier, the login days left", kAllOpen, 4, false, true, 1},
        {"the last tier of the only tab", {53}, 4, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.open);
        // Login days are sent in the {53} row too. Their feature is not open there, so they must
        // not keep the window alive.
        reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
        // Tiers 1 and 2 are already claimed, and 9000 covers the remaining two.
        reply(0x01C7, PacketBytes().i32(9000).i32(2).i32(1).i32(2).bytes());
        auto window = open(2);
        ASSERT_TRUE(window && window->isStage());
        // To make tier 4 the last one, tier 3 is claimed first. When the row claims tier 3 itself,
        // tier 4 remains and the tab stays.
        if (c.tier == 4) reply(0x01C8, PacketBytes().i32(3).bytes());
        reply(0x01C8, PacketBytes().i32(c.tier).bytes());
        EXPECT_EQ(window->tabVisible(2), c.tab2);
        EXPECT_EQ(window->isStage(), c.onStage);
        if (c.onStage) {
            EXPECT_EQ(window->selectedTab(), c.selected);
        }
        hud::WireTest::TearDown();
        SetUp();
    }
}

TEST_F(WelfareWindow, TheLoginPageScrollsToAClaimableGiftFromIndexFourOnly) {
    struct Case {
        std::vector<int32_t> claimable;  // gift ids (day i + 1 at index i)
        int position;                    // the list's first row 200 ms after binding
    };
    // Seven gifts, three in view: the list scrolls at most to row 4.
    const std::vector<Case> cases = {{{2, 7}, 4}, {{4}, 0}, {{6}, 4}};
    // Worked rows: gift 7 is at index 6, past the last scroll position of 7 - 3 = 4, so the list
    // stops at 4, and gift 2 at index 1 does not hold it back. Gift 4 is at index 3, below the
    // limit of four, so the list stays at 0. Gift 6 at index 5 also stops at 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimable.back());
        enter({51, 53});
        reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
        for (int32_t id : c.claimable) reply(0x0426, PacketBytes().i32(id).bytes());
        open();
        auto page = rt::find<LoginGiftMediator>();
        ASSERT_TRUE(page && page->list());
        advance(250);  // the opening's 300 ms already hold the 200 ms of the binding
        EXPECT_EQ(page->list()->position(), c.position);
        hud::WireTest::TearDown();
        SetUp();
    }
}

TEST_F(WelfareWindow, EightActivitiesMoveTheListForItsScrollBar) {
    // Seven and eight sit on either side of the limit: seven rows leave the list in place, and the
    // eighth moves it.
    for (const size_t count : {size_t(7), size_t(8)}) {
        SCOPED_TRACE(count);
        enter();
        std::vector<Activity> activities;
        // The ids must differ to make separate activities. The cast is required because braces do
        // not allow narrowing from size_t to int32_t.
        for (size_t i = 0; i < count; ++i)
            activities.push_back({int32_t(100 + i), "a", false, 2, {{11, 1, 3, {}, 0, 0}}});
        reply(0x01F4, activityList(0, activities).bytes());
        open();
        auto page = rt::find<ActivitieMediator>();
        ASSERT_TRUE(page && page->activitieList());
        EXPECT_EQ(page->activitieList()->skin()->x(),
                  count > 7 ? ActivitieMediator::ACTIVITY_X_SCROLLED : ActivitieMediator::ACTIVITY_X);
        hud::WireTest::TearDown();
        SetUp();
    }
}

TEST_F(WelfareWindow, LoginDayCellsAlignTheirItemsRightAndClaimOnlyWhenClaimable) {
    enter({51, 53});
    reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
    reply(0x0426, PacketBytes().i32(1).bytes());
    auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->selectedTab(), 1);
    auto page = rt::find<LoginGiftMediator>();
    ASSERT_TRUE(page && page->list());
    advance(250);
    auto shown = cells<LoginGiftListCell>(*page->list());
    ASSERT_EQ(shown.size(), 3u);
    // Day 1: three entries, the first item cell stays empty.
    std::vector<bool> used;
    // Three entries in four cells start at cell 4 - 3 = 1, which leaves cell 0 hidden.
    for (const auto& cell : shown[0]->items()) used.push_back(cell->visible());
    EXPECT_EQ(used, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(shown[0]->nameDigits()->text(), shown[0]->gift()->name);
    tapAt(*shown[1]);  // day 2: not yet
    EXPECT_TRUE(requests().empty());
    // Two taps give two requests: the cell does not lock itself after a tap, and its state changes
    // when the 0x0402 reply arrives.
    tapAt(*shown[0]);
    tapAt(*shown[0]);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0402, Fields().intv(1)}, {0x0402, Fields().intv(1)}}));
    reply(0x0402, PacketBytes().i32(1).bytes());
    EXPECT_EQ(cells<LoginGiftListCell>(*page->list())[0]->stateMC->currentFrame(), 2) << "the replaced row redraws";
}

TEST_F(WelfareWindow, TheRechargeBarAndHintFollowTheTotal) {
    struct Case {
        int32_t cash;
        std::string label;
        double share;  // of the bar
        bool hint;
        std::string missing;
    };
    // The label names the next threshold above the total. At 100 of 500 the share is 0.2 and 400
    // is missing; at 9000 the last threshold, 5000, stays, the share is capped at 1 and the hint
    // goes.
    const std::vector<Case> cases = {
        {0, "0/100", 0, true, "100"},
        {100, "100/500", 0.2, true, "400"},  // at the threshold: claimable, the hint moves on
        {9000, "9000/5000", 1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        enter({53});
        reply(0x01C7, PacketBytes().i32(c.cash).i32(0).bytes());
        auto window = open();
        ASSERT_TRUE(window);
        auto page = rt::find<RechargeGiftMediator>();
        ASSERT_TRUE(page && page->label && page->line && page->descText);
        EXPECT_EQ(page->label->text(), c.label);
        // The bar keeps its width and slides left by the part not filled: a share of 0.2 puts it
        // at -0.8 of its width, and a full bar sits at 0.
        EXPECT_NEAR(page->line->x(), -(1 - c.share) * page->line->width(), 0.01);
        EXPECT_EQ(page->descText->visible(), c.hint);
        if (c.hint) {
            EXPECT_NE(page->descText->text().find(c.missing), std::string::npos) << page->descText->text();
        }
        hud::WireTest::TearDown();
        SetUp();
    }
    // Without a case of its own, a threshold of 0 would mean a division by zero.
    EXPECT_EQ(RechargeGiftMediator::fillShare(50, 0), 1.0) << "a threshold of 0 is full";
}

TEST_F(WelfareWindow, AClaimableRechargeTierSendsItsIdAndTheButtonRecharges) {
    enter({53});
    // 150 lies between the first two thresholds, 100 and 500, so tier 1 can be claimed and tier 2
    // cannot.
    reply(0x01C7, PacketBytes().i32(150).i32(0).bytes());
    open();
    auto page = rt::find<RechargeGiftMediator>();
    ASSERT_TRUE(page && page->btn);
    auto shown = cells<RechargeGiftCell>(*page->list());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->vipIcon->currentFrame(), 1);
    tapAt(*shown[1]);  // below its threshold
    tapAt(*shown[0]);
    // One request after two taps shows that the tap on the second tier sent nothing.
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01C8, Fields().intv(1)}}));
    reply(0x01C8, PacketBytes().i32(1).bytes());
    shown = cells<RechargeGiftCell>(*page->list());
    EXPECT_FALSE(shown[0]->btn->visible());
    EXPECT_TRUE(shown[0]->stateMC->visible());
    // Earlier screen events are dropped so that the count of 1 belongs to the button alone.
    screens->clear();
    tapAt(*page->btn);
    EXPECT_EQ(screens->count(EventConst::RECHARGE_EVENT), 1u);
}

}  // namespace
}  // namespace welfaretest
