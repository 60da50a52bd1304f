// The mining tab on the grenade board's skin over a recording connection:
// the sources laid out anew (seeded) with each cell's index the position of
// its type, the flicker and the current mine, the taps on the manual clock
// (99 / 100 ms), the refresh and the clear offer with its price, the
// cool-down display, the buy and tier buttons by VIP level, and the two
// mining replies (op 388 with and without success, op 387 types 1 to 5)
// from byte fixtures.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GrenadeBoardFixture.h"
#include "SkinCheck.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/TipText.h"

namespace grenadeboard {
namespace {

// Bodies are little-endian. A 387 request is one short: 1 buys, 2 refreshes, 3 raises the tier. A
// 388 request is the tapped entry's index as an int. A 442 body is the int 2, the seconds left and
// a lock byte, and a 443 request is the int 2.
constexpr uint16_t OP_OPERATE = 387, OP_GET_SOURCE = 388, OP_CD_UPDATE = 442, OP_CD_CLEAR = 443;

// The state a test wants the server to report; a test names just the fields it changes. The two
// lists must have the same length, because the bodies carry one count for both. A lastTarget of -1
// means that nothing of the row is collected yet, so the next target is entry 0.
struct Mine {
    int32_t minesLeft = 5, purchasesLeft = 2, price = 20, tier = 1, reward = 10, lastTarget = -1, tierPrice = 30;
    std::vector<int32_t> targets = {1, 2, 3, 4}, sources = {2, 3, 1, 4};
};

// Builds the op 385 body that openMine feeds in before the tab is shown. The reader takes the
// fields by position, so their order and the literal zeros between them must stay as they are.
nettest::Bytes initBody(const Mine& m) {
    hud::Fields f;
    f.intv(1).intv(0).intv(0).intv(1).intv(0);  // powder 1, shell 1
    f.intv(m.minesLeft).intv(m.purchasesLeft).intv(m.price).intv(0).intv(0);
    f.intv(m.tier).intv(m.reward).intv(m.lastTarget).intv(m.tierPrice);
    // One count serves both lists: the targets follow it, then as many sources with no count of
    // their own.
    f.intv(int32_t(m.targets.size()));
    for (int32_t t : m.targets) f.intv(t);
    for (int32_t s : m.sources) f.intv(s);
    return f;
}

// Builds the op 388 body. Its order differs from initBody: lastTarget comes second, the success
// byte stands between the experience and the tier, and the purchases left and their price are not
// sent at all.
nettest::Bytes mineReply(const Mine& m, bool success, int32_t exp = 40) {
    hud::Fields f;
    f.intv(m.minesLeft).intv(m.lastTarget).intv(exp).byte(success ? 1 : 0);
    f.intv(m.tier).intv(m.reward).intv(m.tierPrice).intv(int32_t(m.targets.size()));
    for (int32_t t : m.targets) f.intv(t);
    for (int32_t s : m.sources) f.intv(s);
    return f;
}

std::string tipOf(const std::shared_ptr<rt::DisplayObject>& area) { return area ? TipText::get(*area) : "<none>"; }
bool greyed(const rt::DisplayObject& button) { return !button.filters().empty(); }

// Opens the mining tab in a known state for each test. The tests then act through the mediator's
// own methods and read the outcome from requests(), alerts() and the proxy.
class Mining : public GrenadeBoardTest {
protected:
    void SetUp() override {
        GrenadeBoardTest::SetUp();
        // A fixed seed makes the shuffled cell layouts repeat from run to run; the check that six
        // layouts are not all alike relies on it.
        rt::Runtime::get().seedRandom(7);
        // 100 coupons cover the tier price of 30 and the clear prices asked here; tests lower the
        // amount to 9 or 29 to land one below a price.
        valuesOf(*player()).ticket = 100;
        valuesOf(*player()).gold = 500;
    }
    static PlayerVOPtr player() { return rt::find<GeneralInfosProxy>()->selfGeneral(); }
    // The workshop's state with the mining tab shown.
    std::shared_ptr<GrenadeMineMediator> openMine(const Mine& m = {}, uint32_t vip = 0) {
        // Set before the game is entered and the tab is opened, so the buttons are drawn for this
        // level from the start.
        coreOf(*player()).vipLevel = int32_t(vip);
        enterGame(hud::openString({POWDER_AND_MINING, SHELL}));
        // The state arrives before the tab opens, so the first drawing already has the row and its
        // sources.
        reply(385, initBody(m));
        advance(50);
        open(3);
        auto mine = rt::find<GrenadeMineMediator>();
        EXPECT_TRUE(mine && mine->hasComponent());
        advance(200);  // past the first tap's 100 ms
        // Drops what opening the board has sent, and the next line what it has announced, so a
        // test sees only the effects of its own taps.
        requests();
        screens->notes.clear();
        return mine;
    }
    // The cell that shows a type (the first of several).
    static size_t cellOf(const GrenadeMineMediator& mine, int32_t type) {
        // Duplicates give the lowest cell, while the mediator's current mine is the highest one,
        // so the two agree only when the type occurs once.
        for (size_t i = 0; i < GrenadeMineMediator::CELLS; ++i)
            if (mine.cellType(i) == type) return i;
        // CELLS stands for "not found". The tests use the result directly as an index, so ask only
        // for a type that is in the current sources.
        return GrenadeMineMediator::CELLS;
    }
    // Takes the alerts raised since the last call. The bodies are copied out before the notes are
    // cleared, and clearing drops the other recorded notes too.
    std::vector<AlertOptions> alerts() {
        auto out = screens->bodies(EventConst::SHOW_ALERT);
        screens->notes.clear();
        return out;
    }
    // Expected strings come from the client's own text table, so the tests pin the text id and the
    // filled-in numbers, not the wording.
    static std::string text(uint32_t id) { return ClientText::get(id); }
};

TEST_F(Mining, TheTabSkinHoldsItsParts) {
    std::vector<std::string> parts;
    // Each of the four cells needs its clip, an inner clip named mc, and a separate clip with the
    // effect that marks it as collected.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        parts.push_back("tab4board.mineSouce" + n + ":clip");
        parts.push_back("tab4board.mineSouce" + n + ".mc:clip");
        parts.push_back("tab4board.getMineSouce" + n + ".effect:clip");
    }
    for (const char* p : {"getTimeBtn", "upgradeRewardBtn", "refreshBtn", "timeLabel:text", "rewardLabel:text",
                          "cdLabel:text", "clearCostLabel:text", "rewardCostLabel:text", "clearCostIcon",
                          "rewardCostIcon", "guideNeed0", "guideNeed1", "guideNeed2"})
        parts.push_back(std::string("tab4board.") + p);
    // Checked against the skin itself before the tab opens, so a renamed part is reported by name
    // and not as a null member later.
    EXPECT_TRUE(skincheck::hasChildren("grenadeSwf", "GrenadeSkin", parts));
    auto mine = openMine();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(mine->inner[i], mine->mineSouce[i]->getChildAt(0)) << "the first child";
    EXPECT_TRUE(mine->guideNeed0 && mine->guideNeed1 && mine->guideNeed2 && mine->refreshBtn);
    // A tutorial step reaches them by name on the tab's mediator.
    const std::pair<const char*, std::shared_ptr<rt::DisplayObject>> named[] = {{"guideNeed0", mine->guideNeed0},
                                                                                {"guideNeed1", mine->guideNeed1},
                                                                                {"guideNeed2", mine->guideNeed2},
                                                                                {"refreshBtn", mine->refreshBtn}};
    for (const auto& [path, part] : named)
        EXPECT_EQ(ScreenTargets::find(GrenadeMineMediator::NAME, path).object, part) << path;
}

TEST_F(Mining, TheSourcesAreLaidOutAnewAndTheCellThatMatchesTheNextTargetFlickers) {
    auto mine = openMine({.targets = {1, 2, 3, 4}, .sources = {2, 3, 1, 4}});
    std::vector<std::vector<int32_t>> layouts;
    // Setting the sources shuffles them over the cells, and setFlick must follow each time because
    // it works out the flicker and the current mine from the new layout.
    for (int round = 0; round < 6; ++round) {
        mine->setMineSouceArr(proxy->mineSouceArr);
        mine->setFlick();
        std::vector<int32_t> layout;
        for (size_t i = 0; i < 4; ++i) {
            const int32_t index = mine->cellIndex(i);
            // A negative index cast to size_t would read far outside the sources, so the test
            // stops here instead.
            ASSERT_GE(index, 0);
            EXPECT_EQ(mine->cellType(i), proxy->mineSouceArr[size_t(index)]) << "the cell shows the entry it sends";
            // Text 534 is a comma-separated list of names and types count from 1, so type 3 takes
            // element 2.
            EXPECT_EQ(tipOf(mine->mineSouce[i]), StringTool::split(text(534), ",")[size_t(mine->cellType(i) - 1)]);
            EXPECT_EQ(mine->flickers(i), mine->cellType(i) == 1) << "target 0 is type 1";
            layout.push_back(mine->cellType(i));
        }
        layouts.push_back(layout);
        EXPECT_EQ(mine->getCurrentMine(), mine->mineSouce[cellOf(*mine, 1)]);
        // The index belongs to the offer, not to the screen: in {2, 3, 1, 4} type 1 is entry 2
        // wherever its cell ends up. This is the number the server gets.
        EXPECT_EQ(mine->cellIndex(cellOf(*mine, 1)), 2) << "type 1 is entry 2 of the offer";
    }
    // std::unique removes only neighbouring duplicates, so the layouts are sorted first; more than
    // one left means that at least two rounds differed.
    std::sort(layouts.begin(), layouts.end());
    EXPECT_GT(std::unique(layouts.begin(), layouts.end()) - layouts.begin(), 1) << "the layout changes";

    // Two cells of the next type: both flicker, the higher-numbered is the current mine.
    mine->setMineSouceArr({1, 3, 1, 4});
    mine->setFlick();
    // The loop runs upwards and overwrites, so last ends as the highest cell showing type 1.
    size_t last = 0;
    for (size_t i = 0; i < 4; ++i)
        if (mine->cellType(i) == 1) {
            EXPECT_TRUE(mine->flickers(i));
            last = i;
        }
    EXPECT_EQ(mine->getCurrentMine(), mine->mineSouce[last]);

    // The marks follow the collected index; a completed row has no current mine.
    mine->setGetIndex(1);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(mine->effect[i]->visible(), i <= 1) << i;
    // Index 3 is the last of the four targets, so there is no next one: setFlick finds no type to
    // look for and every flicker goes off.
    mine->setGetIndex(3);
    mine->setFlick();
    EXPECT_FALSE(mine->getCurrentMine());
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(mine->flickers(i));
    // The tutorial looks the tab up by the mediator's name through this interface, and must get
    // the same empty answer when the row is complete.
    auto guide = rt::find<GuideMines>(GrenadeMineMediator::NAME);
    ASSERT_TRUE(guide) << "the tutorial's step type 49 reaches the tab";
    EXPECT_FALSE(guide->getCurrentMine());
    EXPECT_EQ(mine->typeName(5), "") << "beyond the names of 534";
}

TEST_F(Mining, TapsAreSentOnlyOneHundredMillisecondsApartAndAWrongCellAsksFirst) {
    auto mine = openMine();
    const size_t current = cellOf(*mine, 1);
    const size_t other = cellOf(*mine, 4);
    // The request carries the index as a four-byte int; with four cells it fits the first byte and
    // the other three are zero.
    const uint8_t index = uint8_t(mine->cellIndex(current));
    mine->tapSource(current);
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_GET_SOURCE, {index, 0, 0, 0}}}));
    EXPECT_FALSE(mine->getCurrentMine()) << "counts are left: current until the reply no more";
    advance(99);
    mine->tapSource(current);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(alerts().empty()) << "99 ms: ignored";
    // The wait runs from the last accepted tap: had the ignored tap at 99 ms restarted it, this
    // one at 100 ms would be ignored as well.
    advance(1);
    mine->tapSource(current);  // 100 ms: counted, and asks as a wrong cell now
    auto asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].desc, text(540));
    // The question has its own entry, 18, in the key table; the offer to clear the cool-down uses
    // entry 17.
    EXPECT_TRUE(asked[0].isMask && asked[0].hasNoBtn);
    EXPECT_EQ(asked[0].targetBtn, AlertOptions::TodayKey(GameConst::ALERT_NOT_POINT_INDEX[18]));
    EXPECT_TRUE(requests().empty());
    // The request leaves only from the yes callback, so showing the question costs nothing.
    asked[0].yesFun();
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_GET_SOURCE, {index, 0, 0, 0}}}));

    // The accepted tap took the current mine away; setFlick brings it back, so the next question
    // is due to the other cell and not to a missing current mine.
    mine->setFlick();
    advance(100);
    mine->tapSource(other);
    asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    asked[0].yesFun();
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_GET_SOURCE, {uint8_t(mine->cellIndex(other)), 0, 0, 0}}}));

    // No counts left: still sent, and the cell stays current.
    proxy->leftMineTime = 0;
    // Marks the cell as current again. With no counts left the tap does not take that away, unlike
    // the first tap of this test.
    mine->setFlick();
    advance(100);
    mine->tapSource(current);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_TRUE(mine->getCurrentMine());

    // A completed row takes no taps.
    mine->setGetIndex(3);
    // The 100 ms have passed, so only the completed row can be what stops these taps.
    advance(100);
    mine->tapSource(current);
    mine->tapSource(other);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(alerts().empty());
}

TEST_F(Mining, RefreshIsSentAtOnceOrAfterAQuestionAndWhileLockedOffersTheClear) {
    auto mine = openMine();
    ASSERT_TRUE(mine->getCurrentMine());
    // The next target is on offer and a refresh would throw it away, which is why a question comes
    // first.
    mine->tapRefresh();
    auto asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].desc, text(541));
    EXPECT_TRUE(requests().empty());
    asked[0].yesFun();
    // 0x02 0x00 is the short 2, the refresh; the answer to the question sends the same body as a
    // refresh without one.
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_OPERATE, {0x02, 0x00}}}));

    mine->setMineSouceArr({2, 3, 4, 2});  // nothing of type 1
    mine->setFlick();
    ASSERT_FALSE(mine->getCurrentMine());
    mine->tapRefresh();
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_OPERATE, {0x02, 0x00}}}));
    EXPECT_TRUE(alerts().empty());

    // A completed row has no current mine either, yet it must not fall into the branch that
    // refreshes without asking.
    mine->setGetIndex(3);
    mine->tapRefresh();
    EXPECT_TRUE(requests().empty()) << "a completed row takes no plain refresh";

    // Locked (also during a completed row): the clear offer, 5 coupons a started ten minutes.
    reply(OP_CD_UPDATE, hud::Fields().intv(2).intv(601).byte(1));
    // The reply is handled on the clock, so each injected reply is followed by a short advance
    // before its effects are read.
    advance(10);
    EXPECT_TRUE(proxy->isInCd);
    mine->tapRefresh();
    asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    // 601 seconds are one full block of 600 and a started second one: 2 x 5 = 10 coupons.
    EXPECT_EQ(asked[0].desc, StringTool::replace(text(550), "{x}", "10"));
    EXPECT_EQ(asked[0].targetBtn, AlertOptions::TodayKey(GameConst::ALERT_NOT_POINT_INDEX[17]));
    asked[0].yesFun();
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_CD_CLEAR, {0x02, 0x00, 0x00, 0x00}}}));

    // One coupon short of the price of 10: the alert changes to id 547, which has no yes callback,
    // so nothing can be sent from it.
    valuesOf(*player()).ticket = 9;
    mine->tapRefresh();
    asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, 547u);
    EXPECT_FALSE(asked[0].hasNoBtn);
    EXPECT_FALSE(asked[0].yesFun);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Mining, TheClearPriceCountsEveryStartedBlockOfTheCoolDown) {
    // Only the entered game and its proxy are needed; clearPrice is static and works from the time
    // the proxy holds.
    openMine();
    // clearMineCDCost is "10,5": 5 coupons a started ten minutes, at least one block.
    struct Case {
        int32_t left, price;
    };
    // The price rounds up to whole blocks: 600 s is one block, 601 s two and 1201 s three. Zero
    // and negative times still cost one block, so a lock that outlives its time never becomes free
    // to clear.
    for (const Case c : {Case{601, 10}, Case{600, 5}, Case{1, 5}, Case{0, 5}, Case{-30, 5}, Case{1201, 15}}) {
        proxy->set(c.left, true);
        EXPECT_EQ(GrenadeMineMediator::clearPrice(), c.price) << c.left << " s left";
    }
}

TEST_F(Mining, TheCoolDownShowsItsTimeByTheLockAndStopsWhenItIsOver) {
    auto mine = openMine();
    reply(OP_CD_UPDATE, hud::Fields().intv(2).intv(65).byte(1));
    advance(10);
    EXPECT_TRUE(mine->timerRunning());
    EXPECT_EQ(mine->cdLabel->text(), text(4842) + "01:05");
    EXPECT_NE(mine->cdLabel->htmlText().find("ff0000"), std::string::npos) << "red while locked";
    // 65 seconds lie within the first block, so the price is the minimum of 5, and the label, its
    // tip and the refresh button's tip must agree on it.
    EXPECT_EQ(mine->clearCostLabel->text(), "5");
    EXPECT_EQ(tipOf(mine->clearCostLabel), StringTool::replace(text(551), "{p}", "5"));
    EXPECT_TRUE(mine->clearCostIcon->visible());
    EXPECT_EQ(tipOf(mine->refreshBtn), StringTool::replace(text(550), "{x}", "5"));

    // The lock stays after the time: the tick keeps showing a zero time in red.
    advance(66000);
    // 66 s have gone by on a 65 s cool-down, but while the lock is set the timer does not stop by
    // itself; only checkTimer below ends it.
    EXPECT_TRUE(mine->timerRunning());
    EXPECT_EQ(mine->cdLabel->text(), text(4842) + "00:00");
    mine->checkTimer();
    EXPECT_FALSE(mine->timerRunning()) << "checkTimer with no time left clears";
    EXPECT_EQ(mine->cdLabel->text(), "");
    EXPECT_FALSE(mine->clearCostIcon->visible());
    // The refresh button's tip goes back from the clear offer to its plain text together with the
    // price.
    EXPECT_EQ(tipOf(mine->refreshBtn), text(515));

    // Running but not locked: green, no price, the refresh is plain, the timer stops at the end.
    reply(OP_CD_UPDATE, hud::Fields().intv(2).intv(3).byte(0));
    advance(10);
    EXPECT_EQ(mine->cdLabel->text(), text(4842) + "00:03");
    EXPECT_EQ(mine->cdLabel->htmlText().find("ff0000"), std::string::npos) << "green: not locked";
    EXPECT_EQ(mine->clearCostLabel->text(), "");
    EXPECT_FALSE(mine->clearCostIcon->visible());
    // Without a type 1 there is no current mine, so the refresh goes out with no question; this
    // shows that running time alone, without the lock, does not block it.
    mine->setMineSouceArr({2, 2, 2, 2});
    mine->setFlick();
    mine->tapRefresh();
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_OPERATE, {0x02, 0x00}}}));
    advance(4000);
    EXPECT_FALSE(mine->timerRunning());
    EXPECT_EQ(mine->cdLabel->text(), "");

    // Closing the board stops the count.
    reply(OP_CD_UPDATE, hud::Fields().intv(2).intv(300).byte(1));
    advance(10);
    EXPECT_TRUE(mine->timerRunning());
    // The timer must end with the board, or its ticks would go on writing to labels of a closed
    // tab.
    close();
    EXPECT_FALSE(mine->timerRunning());
}

// Each row opens the board anew for one VIP level with its own purchases and tier, compares both
// buttons and closes it again. Tips are filled from the client's texts, so a wrong number in a
// placeholder fails too.
TEST_F(Mining, TheBuyAndTierButtonsFollowTheVipLevel) {
    // The settings: buy seen from VIP 1, usable from 2; tier seen from 2, usable from 4.
    struct Case {
        uint32_t vip, purchases, tier;
        bool buySeen, buyOn;
        std::string buyTip;
        bool tierSeen, tierOn;
        std::string tierTip;
    };
    const std::string tierPrice = StringTool::replace(text(523), "{p}", "30");
    // Expected tip when no purchases are left: the next VIP level and how many more it gives.
    // Level 4 to 5 adds 3 - 3 = 0, level 5 to 6 adds 4 - 3 = 1, so the next level is named even
    // when it adds nothing.
    auto more = [&](int vip, int extra) {
        return StringTool::replace(StringTool::replace(text(519), "{p0}", std::to_string(vip)), "{p1}",
                                   std::to_string(extra));
    };
    const std::vector<Case> cases = {
        {0, 2, 1, false, false, "", false, false, ""},
        {1, 2, 1, true, false, text(522), false, false, ""},
        {2, 2, 1, true, true, StringTool::replace(StringTool::replace(text(518), "{p0}", "2"), "{p1}", "20"), true,
         false, text(521)},
        {4, 0, 1, true, false, more(5, 0), true, true, tierPrice},   // mineBuyCount: 3 at VIP 4 and 5
        {5, 0, 3, true, false, more(6, 1), true, false, text(517)},  // 4 at VIP 6
        {10, 0, 2, true, false, text(552), true, true, tierPrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("VIP " + std::to_string(c.vip));
        // Fields not named here keep the defaults of Mine, such as the price of 20 and the tier
        // price of 30 that the expected tips contain.
        auto mine = openMine({.purchasesLeft = int32_t(c.purchases), .tier = int32_t(c.tier)}, c.vip);
        mine->setBtn(c.vip);
        EXPECT_EQ(mine->getTimeBtn->visible(), c.buySeen);
        EXPECT_EQ(mine->upgradeRewardBtn->visible(), c.tierSeen);
        // State and tip are compared only for a button that is seen; the empty tips in the table
        // are placeholders for hidden ones.
        if (c.buySeen) {
            EXPECT_EQ(mine->buyEnabled(), c.buyOn);
            EXPECT_EQ(greyed(*mine->getTimeBtn), !c.buyOn);
            EXPECT_EQ(tipOf(mine->getTimeBtn), c.buyTip);
        }
        if (c.tierSeen) {
            EXPECT_EQ(mine->tierEnabled(), c.tierOn);
            EXPECT_EQ(tipOf(mine->upgradeRewardBtn), c.tierTip);
        }
        close();
    }
}

TEST_F(Mining, BuyingGoesThroughTheRechargeAlertAndTheTierChecksTheCoupons) {
    // VIP 4 is the lowest level at which both buttons can be used.
    auto mine = openMine({.purchasesLeft = 2, .price = 20, .tierPrice = 30}, 4);
    mine->tapBuy();  // 500 gold: the recharge alert runs the question
    auto asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].desc, StringTool::replace(text(513), "{p}", "20"));
    EXPECT_EQ(asked[0].targetBtn, AlertOptions::TodayKey(GameConst::ALERT_NOT_POINT_INDEX[3]));
    asked[0].yesFun();
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_OPERATE, {0x01, 0x00}}}));

    mine->tapTier();
    asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].desc, StringTool::replace(text(514), "{p}", "30"));
    asked[0].yesFun();
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_OPERATE, {0x03, 0x00}}}));
    // One below the tier price of 30: alert 546 comes instead of the question and nothing is sent.
    valuesOf(*player()).ticket = 29;
    mine->tapTier();
    asked = alerts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, 546u);
    EXPECT_TRUE(requests().empty());

    // Disabled buttons take no taps.
    mine->setBtn(1);
    mine->tapBuy();
    mine->tapTier();
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(requests().empty());
}

TEST_F(Mining, TheMiningReplyStoresItsTenFieldsAndRedrawsAtOnceOrAfterASuccess) {
    auto mine = openMine();
    // With lastTarget 0 the next target is entry 1, type 2, which these sources hold twice. The
    // experience is not part of Mine and is passed separately as 77.
    Mine next{.minesLeft = 4, .tier = 2, .reward = 20, .lastTarget = 0, .tierPrice = 60, .sources = {2, 2, 4, 1}};
    reply(OP_GET_SOURCE, mineReply(next, false, 77));
    advance(10);
    EXPECT_EQ(proxy->leftMineTime, 4u);
    EXPECT_EQ(proxy->getIndex, 0);
    EXPECT_EQ(proxy->powder->currentExp, 77u);
    EXPECT_EQ(proxy->rewardPowderLv, 2u);
    EXPECT_EQ(proxy->upgradeRewardCost, 60);
    EXPECT_EQ(proxy->mineSouceArr, (std::vector<int32_t>{2, 2, 4, 1}));
    EXPECT_EQ(mine->currentGetIndex, 0) << "at once";
    EXPECT_TRUE(mine->flickers(cellOf(*mine, 2))) << "target 1 is type 2";
    EXPECT_EQ(mine->timeLabel->text(), text(512) + ":4");
    EXPECT_NE(mine->rewardLabel->text().find(StringTool::split(text(520), ",")[1]), std::string::npos);

    // After a success the body already describes the next row, with nothing collected and new
    // sources, while the screen still has to show the finished one.
    next.lastTarget = -1;
    next.sources = {1, 2, 3, 4};
    reply(OP_GET_SOURCE, mineReply(next, true));
    advance(10);
    // The reply says -1, but the tab holds index 3 so that the completed row stays visible before
    // the new one replaces it.
    EXPECT_EQ(mine->currentGetIndex, 3) << "all four marked";
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(mine->effect[i]->visible());
    mine->tapRefresh();
    EXPECT_TRUE(requests().empty()) << "no plain refresh during the 2000 ms";
    // 10 + 1980 = 1990 ms since the reply, still inside the 2000 ms; the next 20 ms pass the
    // limit.
    advance(1980);
    EXPECT_EQ(mine->currentGetIndex, 3);
    advance(20);
    EXPECT_EQ(mine->currentGetIndex, -1) << "then the new row";
    EXPECT_TRUE(mine->getCurrentMine());

    // A short body changes nothing.
    reply(OP_GET_SOURCE, hud::Fields().intv(9).intv(2));
    advance(10);
    // Fields stored one by one as they are read would have left 9 here; the body has to be
    // complete before anything is taken over.
    EXPECT_EQ(proxy->leftMineTime, 4u);
}

TEST_F(Mining, TheOperationReplyReadsItsTypes) {
    auto mine = openMine({}, 4);
    // Type 1 answers a purchase: mines left, purchases left and the next price. The tip below has
    // to show the new numbers without the tab being opened again.
    reply(OP_OPERATE, hud::Fields().shortv(1).intv(8).intv(1).intv(40));
    advance(10);
    EXPECT_EQ(proxy->leftMineTime, 8u);
    EXPECT_EQ(proxy->leftBuyMiningTime, 1u);
    EXPECT_EQ(proxy->buyMineTimeCost, 40u);
    EXPECT_EQ(tipOf(mine->getTimeBtn), StringTool::replace(StringTool::replace(text(518), "{p0}", "1"), "{p1}", "40"));

    // Type 2 answers a refresh: two numbers this test does not check, then a count and that many
    // sources. No targets come with it, so the next one is still type 1.
    reply(OP_OPERATE, hud::Fields().shortv(2).intv(70).intv(71).intv(4).intv(4).intv(3).intv(2).intv(1));
    advance(10);
    EXPECT_EQ(proxy->mineSouceArr, (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(mine->cellType(cellOf(*mine, 1)), 1);
    EXPECT_EQ(mine->getCurrentMine(), mine->mineSouce[cellOf(*mine, 1)]);

    // Type 3 answers a tier change: the tier, its reward and the next price. At VIP 4 the button
    // was usable until now; tier 3 disables it.
    reply(OP_OPERATE, hud::Fields().shortv(3).intv(3).intv(50).intv(-1));
    advance(10);
    EXPECT_EQ(proxy->rewardPowderLv, 3u);
    EXPECT_EQ(proxy->rewardPowder, 50u);
    EXPECT_FALSE(mine->tierEnabled());
    EXPECT_EQ(tipOf(mine->upgradeRewardBtn), text(517));
    EXPECT_FALSE(mine->rewardCostLabel->visible()) << "a price of -1 hides the price";
    EXPECT_FALSE(mine->rewardCostIcon->visible());

    // Type 4 carries only the purchases left; zero disables the buy button although the VIP level
    // still allows buying.
    reply(OP_OPERATE, hud::Fields().shortv(4).intv(0));
    advance(10);
    EXPECT_EQ(proxy->leftBuyMiningTime, 0u);
    EXPECT_FALSE(mine->buyEnabled());

    // Another type reads nothing further (the extra bytes are not an error).
    reply(OP_OPERATE, hud::Fields().shortv(5).intv(99));
    advance(10);
    // Still the 8 from type 1, not the 99 just sent, and the zero below is still the one from type
    // 4.
    EXPECT_EQ(proxy->leftMineTime, 8u);
    EXPECT_EQ(proxy->leftBuyMiningTime, 0u);
}

}  // namespace
}  // namespace grenadeboard
