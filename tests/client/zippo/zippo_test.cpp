// The zippo over a recording connection: the two requests (ops 1030, 1032)
// byte for byte, the three replies (ops 1031, 1030, 1032) from byte
// fixtures and what the proxy, the pages and the hall hold after them, the
// hall entry's rule, and the board's pages on the display tree: the
// level-up page's gold line, button rule and automatic mode on the fake
// clock, the fire page's arc, taps and 3000 ms fire.
#include <gtest/gtest.h>

#include <cmath>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/zippo/ZippoDisplayMediator.h"
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"
#include "GameMvc/Mediator/zippo/ZippoMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "VO/PlayerVO.h"
#include "WireFixture.h"
#include "rt/display/LabelClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/BubbleDialogueTool.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CheckBox.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/ZippoUtild.h"

namespace hud {
namespace {

// The event is dispatched on the object itself, not at a position on the stage, so the test
// reaches the button's own listeners without working out where it lies.
void click(rt::DisplayObject& target) {
    rt::MouseEvent e(rt::MouseEvent::CLICK);
    target.dispatchEvent(e);
}

constexpr uint16_t OP_UPGRADE = 1030, OP_INIT = 1031, OP_FIRE = 1032;

// Builds the init reply's body in wire order, 14 bytes in all: luck, row id, a two-byte count,
// then power. Luck travels in hundredths of a percent, so 3750 reads back as 37.5.
nettest::Bytes init(int32_t luck, int32_t id, int16_t count, int32_t power) {
    return Fields().intv(luck).intv(id).shortv(count).intv(power);
}

// Builds the upgrade reply's body: one flag byte, luck, id, power, then six stats of four bytes
// each, 37 bytes in all. The stats are positional: the first is the attack, the second the defence
// and the sixth the hp. A braced list with fewer than six values is filled up with zeros.
nettest::Bytes upgrade(bool levelled, int32_t luck, int32_t id, int32_t power, std::array<int32_t, 6> stats) {
    Fields f;
    f.byte(levelled ? 1 : 0).intv(luck).intv(id).intv(power);
    for (int32_t s : stats) f.intv(s);
    return f;
}

// Reads the button's state from mouseChildren, so it works only for containers. A null pointer or
// a plain display object also gives false, which means that a false alone does not prove the
// button exists.
bool enabled(const std::shared_ptr<rt::DisplayObject>& button) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    return box && box->mouseChildren();
}

class Zippo : public WireTest {
protected:
    // The call to requests() drains the record, so whatever the HUD sent while it was being built
    // does not show up in a test's first comparison. The proxy and the player's own general are
    // looked up only once the HUD stands.
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("zippoSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/zippoSwf.xml"));
        showHud();
        requests();
        proxy = rt::find<ZippoProxy>();
        ASSERT_TRUE(proxy);
        player = rt::find<GeneralInfosProxy>()->selfGeneral();
        ASSERT_TRUE(player);
    }
    // Tweens and bubble dialogues are held in static state that outlives the fixture object. They
    // are cleared before the base class tears down, so no callback from one test runs on the clock
    // of the next.
    void TearDown() override {
        rt::Tween::killAll();
        BubbleDialogueTool::clearAll();
        WireTest::TearDown();
    }
    // Opens the board by the same notification the game uses and gives it 100 ms on the fake clock
    // to reach the stage. The check is an EXPECT because gtest's ASSERT macros need a function
    // that returns void; a caller may therefore receive null and has to check before it
    // dereferences.
    std::shared_ptr<ZippoMediator> openBoard() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ZIPPO_CONST));
        advance(100);
        auto board = rt::find<ZippoMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    // Puts one stack of the item into the bag. The stack's number comes from the last two digits
    // of the id, so an id ending in 45 gives 945; two ids with the same last two digits would
    // share a number.
    void setBag(int32_t itemId, int32_t count) {
        auto bag = rt::find<BackpackProxy>();
        auto item = std::make_shared<ItemVo>();
        item->id = itemId;
        item->currentStack = count;
        item->countdownTime = -2;
        item->number = 900 + itemId % 100;
        bag->addItem(item);
    }
    std::shared_ptr<ZippoProxy> proxy;
    PlayerVOPtr player;
};

}  // namespace

// An upgrade body is the single flag byte. A fire body puts the second argument first, as one
// byte, and then the flag widened to a four-byte integer with its high byte first: fire(true, 3)
// becomes 03 00 00 00 01.
TEST_F(Zippo, TheRequestsWriteTheirBodiesTheFireOneInReverseOrder) {
    proxy->upGrade(false);
    proxy->upGrade(true);
    proxy->fire(true, 3);
    proxy->fire(false, 1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_UPGRADE, {0x00}},
                                             {OP_UPGRADE, {0x01}},
                                             {OP_FIRE, {0x03, 0x00, 0x00, 0x00, 0x01}},
                                             {OP_FIRE, {0x01, 0x00, 0x00, 0x00, 0x00}}}));
}

TEST_F(Zippo, TheInitReplyTakesTheRowsTheLuckThePowerAndTheCount) {
    EXPECT_FALSE(proxy->currentZippo);
    reply(OP_INIT, init(3750, 1, 3, 500));
    ASSERT_TRUE(proxy->currentZippo);
    // The reply carries no stats, so attack and hp must come from the table's row. This second
    // lookup of row 1 is the reference for that.
    const auto row = ZippoUtild::getZippoByID(1);
    EXPECT_EQ(proxy->currentZippo->id, 1);
    EXPECT_DOUBLE_EQ(proxy->currentZippo->currentLuckNum, 37.5);
    EXPECT_EQ(proxy->currentZippo->totalPoint, 500);
    EXPECT_EQ(proxy->currentZippo->mAttack, row->mAttack) << "the table's stats stay";
    EXPECT_EQ(proxy->currentZippo->hp, row->hp);
    ASSERT_TRUE(proxy->nextZippo);
    EXPECT_EQ(proxy->nextZippo->id, 2);
    EXPECT_EQ(proxy->fireTime, 3);

    // Row ids run from 1 without a gap up to the table's length, so the length doubles as the last
    // id. With no row after it, nextZippo has to become null instead of keeping row 2 from the
    // reply before.
    const int32_t last = int32_t(ZippoUtild::getAllZippoLength());
    reply(OP_INIT, init(10000, last, 0, 900));
    EXPECT_EQ(proxy->currentZippo->id, last);
    EXPECT_FALSE(proxy->nextZippo) << "the last row has no next level";
    EXPECT_EQ(proxy->fireTime, 0);

    // An id the table lacks, and a short body, change nothing.
    const ZippoVOPtr kept = proxy->currentZippo;
    // The count of 7 in the first body would show in fireTime if the reply were applied in part.
    // The second body stops after 8 of its 14 bytes. Comparing the shared pointers proves that the
    // object was not swapped for an equal one.
    reply(OP_INIT, init(100, 99, 7, 1));
    reply(OP_INIT, Fields().intv(100).intv(1));
    EXPECT_EQ(proxy->currentZippo, kept);
    EXPECT_EQ(proxy->fireTime, 0);
}

TEST_F(Zippo, TheUpgradeReplyKeepsOrReplacesTheRowAndWritesTheServersStats) {
    reply(OP_INIT, init(1000, 1, 3, 500));
    const ZippoVOPtr first = proxy->currentZippo;
    // With the flag at 0 the proxy writes luck, power and stats into the object it already holds,
    // so whoever kept that pointer sees the new numbers. Luck 2500 becomes 25.
    reply(OP_UPGRADE, upgrade(false, 2500, 1, 520, {21, 14, 10, 11, 10, 230}));
    EXPECT_EQ(proxy->currentZippo, first) << "not levelled: the same object";
    EXPECT_EQ(first->mAttack, 21);
    EXPECT_EQ(first->mDefense, 14) << "a loss is kept too";
    EXPECT_EQ(first->hp, 230);
    EXPECT_EQ(first->totalPoint, 520);
    EXPECT_DOUBLE_EQ(first->currentLuckNum, 25);
    ASSERT_TRUE(proxy->nextZippo);
    EXPECT_EQ(proxy->nextZippo->id, 2);

    // With the flag set, the proxy moves to a new object for row 2, and the server's six stats
    // then overwrite the table's. The next row has to move on with it, from 2 to 3.
    reply(OP_UPGRADE, upgrade(true, 0, 2, 700, {46, 31, 26, 21, 21, 460}));
    ASSERT_TRUE(proxy->currentZippo);
    EXPECT_NE(proxy->currentZippo, first);
    EXPECT_EQ(proxy->currentZippo->id, 2);
    EXPECT_EQ(proxy->currentZippo->mAttack, 46);
    EXPECT_EQ(proxy->currentZippo->totalPoint, 700);
    ASSERT_TRUE(proxy->nextZippo);
    EXPECT_EQ(proxy->nextZippo->id, 3);

    const int32_t last = int32_t(ZippoUtild::getAllZippoLength());
    reply(OP_UPGRADE, upgrade(true, 0, last, 900, {1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(proxy->currentZippo->id, last);
    EXPECT_FALSE(proxy->nextZippo);

    const ZippoVOPtr kept = proxy->currentZippo;
    // Id 77 is not in the table, and the second body ends after 9 of its 37 bytes. The attack
    // checked below is still the 1 of the last good reply, so the zeros sent with the unknown id
    // were not written into the kept object.
    reply(OP_UPGRADE, upgrade(true, 0, 77, 1, {0, 0, 0, 0, 0, 0}));
    reply(OP_UPGRADE, Fields().byte(1).intv(0).intv(2));
    EXPECT_EQ(proxy->currentZippo, kept) << "an unknown id or a short body changes nothing";
    EXPECT_EQ(kept->mAttack, 1);
}

// The level-up page floats each stat's gain: one that needs more than 32
// bits floats clamped, a loss floats nothing.
TEST_F(Zippo, TheUpgradeGainsAreClampedToTheIntegerRange) {
    enterGame(openString({25}));
    reply(OP_INIT, init(0, 1, 3, 500));
    openBoard();
    send(EventConst::ZIPPO_TABBAR_SELECTEDINDEX, 1);
    advance(50);
    auto levelUp = rt::find<ZippoLevelUpMediator>();
    ASSERT_TRUE(levelUp && levelUp->hasComponent());
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(levelUp->viewComponent());
    ASSERT_TRUE(page);
    // Collects the rising gains by their leading plus sign among the page's direct children, in
    // child order. It depends on each gain being a text field placed straight on the page; one
    // wrapped in a further container would not be found.
    auto floated = [&] {
        std::vector<std::string> texts;
        for (const auto& child : page->children())
            if (auto field = std::dynamic_pointer_cast<rt::TextField>(child))
                if (field->text().starts_with("+")) texts.push_back(field->text());
        return texts;
    };
    constexpr int32_t kMost = INT32_MAX, kLeast = INT32_MIN;
    // Besides checking that losses stay silent, this sets attack and defence to the lowest
    // integer, which makes the next gains as large as they can be.
    reply(OP_UPGRADE, upgrade(false, 0, 1, 1, {kLeast, kLeast, 0, 0, 0, 0}));
    EXPECT_TRUE(floated().empty()) << "losses float nothing";
    advance(3000);
    // Attack climbs from -2147483648 to 2147483647, a gain of 4294967295, and defence gains one
    // less. Neither fits in 32 signed bits, so both float as 2147483647. The hp goes from 0 to 7
    // and floats plainly, while the three stats that stay at 0 float nothing.
    reply(OP_UPGRADE, upgrade(false, 0, 1, 1, {kMost, kMost - 1, 0, 0, 0, 7}));
    EXPECT_EQ(floated(), (std::vector<std::string>{"+2147483647", "+2147483647", "+7"}));
    EXPECT_EQ(proxy->currentZippo->mAttack, kMost);
    // Time must pass so that the earlier gains leave the page; otherwise they would be collected
    // again below. In the last reply only defence rises, from 2147483646 to 2147483647, hence the
    // lone +1. Attack falls by the full range, and that difference must not wrap round into a
    // gain.
    advance(3000);
    reply(OP_UPGRADE, upgrade(false, 0, 1, 1, {kLeast, kMost, 0, 0, 0, 7}));
    EXPECT_EQ(floated(), std::vector<std::string>{"+1"}) << "a loss past the lowest value floats nothing";
    EXPECT_EQ(proxy->currentZippo->mAttack, kLeast);
}

// The flag is 0, which normally means that the current object is kept, but no object exists yet.
// The proxy must then take row 2 from the table, write the server's stats into it and find row 3
// as the next one.
TEST_F(Zippo, AnUpgradeReplyBeforeTheInitTakesItsRow) {
    reply(OP_UPGRADE, upgrade(false, 500, 2, 300, {40, 30, 20, 20, 20, 400}));
    ASSERT_TRUE(proxy->currentZippo);
    EXPECT_EQ(proxy->currentZippo->id, 2);
    EXPECT_EQ(proxy->currentZippo->mAttack, 40);
    ASSERT_TRUE(proxy->nextZippo);
    EXPECT_EQ(proxy->nextZippo->id, 3);
}

TEST_F(Zippo, TheFireReplyNamesTheResultAndTheSourceAndSetsTheHallsDot) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->hasComponent() && hall->barbecueBtn);
    // The result names are one comma-separated client text, and the reply's index picks from it
    // counting from 0. An index equal to the number of names, or a negative one, lies outside the
    // list and must give an empty name while the message still appears.
    const auto results = StringTool::split(InfoXmlUtild::getClientInfo(9012), ",");
    ASSERT_GE(results.size(), 2u);
    struct Case {
        int16_t index, count;
        std::string result;
        // The dot follows the remaining count and not the result: a count of 2 or 1 shows it, a
        // count of 0 hides it, even where the index is out of range.
        bool dot;
    };
    const std::vector<Case> cases = {
        {1, 2, results[1], true},
        {0, 0, results[0], false},
        {int16_t(results.size()), 1, "", true},
        {-1, 1, "", true},
    };
    for (const auto& c : cases) {
        // Clearing the log for each case is what lets the test demand exactly one message below.
        screens->clear();
        reply(OP_FIRE, Fields().shortv(c.index).shortv(c.count));
        EXPECT_EQ(proxy->fireTime, c.count) << c.index;
        const auto floats = screens->bodies(EventConst::SYSTEM_MESSAGE_ADD);
        ASSERT_EQ(floats.size(), 1u) << c.index;
        const std::string expected =
            StringTool::replace(StringTool::replace(InfoXmlUtild::getClientInfo(9011), "{p0}", c.result), "{p1}", "");
        EXPECT_EQ(floats[0], expected) << "no fire page built: no source named";
        EXPECT_EQ(hall->barbecueBtn->dotVisible(), c.dot) << c.index;
    }
}

// The entry needs both conditions, the city and open index 34. The test withholds first one and
// then the other, and sends the update notification after each change so that the hall applies its
// rule again. The last one carries a body of true, which must not force the entry to show.
TEST_F(Zippo, TheHallEntryShowsInTheCityWhileOpenIndex34IsOpen) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->barbecueBtn);
    enterGame(openString({25, 34}));
    rt::Facade::getInstance().sendWithoutBody(EventConst::UPDATE_ZIPPO_BABECUE_BTN_STATE);
    EXPECT_FALSE(hall->barbecueBtn->visible()) << "no city";
    enterCity();
    rt::Facade::getInstance().sendWithoutBody(EventConst::UPDATE_ZIPPO_BABECUE_BTN_STATE);
    EXPECT_TRUE(hall->barbecueBtn->visible());
    guide()->openStr = openString({25});
    send(EventConst::UPDATE_ZIPPO_BABECUE_BTN_STATE, true);
    EXPECT_FALSE(hall->barbecueBtn->visible());
}

// The arc for four sources by VIP level: cells, step, first angle, places.
TEST(ZippoArc, TheArcWalksToTheFirstLockedSource) {
    struct Case {
        std::vector<uint32_t> levels;
        int32_t vip;
        size_t usable;
        bool locked;
        double step;
        std::vector<double> angles;
    };
    // Each usable source gets a place, and the first locked one gets one more; nothing after it is
    // laid out. So {0, 3, 3, 5} at VIP level 0 has two places although three sources are locked.
    // The places are centred on -90 degrees: three of them at a step of 45 start at -90 - 45 =
    // -135, four at a step of 35 start at -90 - 52.5 = -142.5. An empty list gives a step of 0 and
    // no places.
    const std::vector<Case> cases = {
        {{0, 0, 3, 5}, 0, 2, true, 45, {-135, -90, -45}},
        {{0, 0, 3, 5}, 5, 4, false, 35, {-142.5, -107.5, -72.5, -37.5}},
        {{0, 3, 3, 5}, 0, 1, true, 55, {-117.5, -62.5}},
        {{1, 10, 20}, 0, 0, true, 55, {-90}},
        {{}, 3, 0, false, 0, {}},
    };
    for (const auto& c : cases) {
        const auto arc = ZippoFireMediator::layoutArc(c.levels, c.vip);
        EXPECT_EQ(arc.usable, c.usable) << c.vip;
        EXPECT_EQ(arc.locked, c.locked) << c.vip;
        EXPECT_DOUBLE_EQ(arc.step, c.step) << c.vip;
        ASSERT_EQ(arc.places.size(), c.angles.size()) << c.vip;
        for (size_t k = 0; k < c.angles.size(); ++k) EXPECT_DOUBLE_EQ(arc.places[k].angle, c.angles[k]);
    }
    // The expected points lie on a circle of radius 120 round (322, 170), with y growing
    // downwards. At -90 degrees the place is at the top, (322, 50). At -135 degrees both offsets
    // are 120 * 0.7071 = 84.85, which gives (237.15, 85.15).
    const auto arc = ZippoFireMediator::layoutArc({0, 0, 3, 5}, 0);
    EXPECT_NEAR(arc.places[0].x, 237.1, 0.1);
    EXPECT_NEAR(arc.places[0].y, 85.1, 0.1);
    EXPECT_NEAR(arc.places[1].x, 322, 1e-9);
    EXPECT_NEAR(arc.places[1].y, 50, 1e-9);
    EXPECT_NEAR(arc.places[2].x, 406.9, 0.1);
}

TEST_F(Zippo, TheBoardOpensOnTheDisplayPageWithTheLevelsLuckAndTabs) {
    enterGame(openString({25}));
    reply(OP_INIT, init(3750, 1, 3, 500));
    auto board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->tab(), 0);
    EXPECT_EQ(board->helpId(), 9021);
    ASSERT_TRUE(board->pages()[0] && board->pages()[1] && board->pages()[2]);
    EXPECT_TRUE(board->pages()[0]->visible());
    EXPECT_FALSE(board->pages()[1]->visible());
    ASSERT_TRUE(board->menuTabBar);
    EXPECT_TRUE(board->menuTabBar->getBar(0)->visible());
    EXPECT_TRUE(board->menuTabBar->getBar(1)->visible());
    // Tabs 0 and 1 show with only index 25 open, whereas the third one has a condition of its own,
    // index 34. Tests that use the fire tab therefore open 34 as well.
    EXPECT_FALSE(board->menuTabBar->getBar(2)->visible()) << "open index 34 closed";

    auto display = rt::find<ZippoDisplayMediator>();
    ASSERT_TRUE(display && display->values[0]);
    EXPECT_EQ(display->values[0]->text(), std::to_string(ZippoUtild::getZippoByID(1)->mAttack));
    // The level-up page is filled while the display page is still the visible one, so its fields
    // can be read before its tab is chosen. The luck bar is scaled by luck / 100, so 37.5 gives
    // 0.375.
    auto levelUp = rt::find<ZippoLevelUpMediator>();
    ASSERT_TRUE(levelUp && levelUp->luckText);
    EXPECT_EQ(levelUp->luckText->text(), "37.5%");
    EXPECT_DOUBLE_EQ(levelUp->luckImg->scaleX(), 0.375);
    ASSERT_TRUE(levelUp->getText2);
    EXPECT_EQ(levelUp->getText2->text(), InfoXmlUtild::getClientInfo(9036)) << "no site list: the plain, grey text";
    EXPECT_FALSE(levelUp->getText2->filters().empty()) << "grey";

    // Choosing the tab changes the board's index and help text together and also clears the
    // level-up page's isFirst.
    send(EventConst::ZIPPO_TABBAR_SELECTEDINDEX, 1);
    advance(50);
    EXPECT_EQ(board->tab(), 1);
    EXPECT_EQ(board->helpId(), 9022);
    EXPECT_FALSE(levelUp->isFirst);
}

// The button rule and the gold line by items owned, the box and the gold:
// level 1 needs 5 of its item, which the mall sells for 10 gold.
TEST_F(Zippo, TheLevelUpButtonsFollowTheItemsTheBoxAndTheGold) {
    enterGame(openString({25}));
    reply(OP_INIT, init(0, 1, 3, 500));
    openBoard();
    auto levelUp = rt::find<ZippoLevelUpMediator>();
    ASSERT_TRUE(levelUp && levelUp->upgradeBtn && levelUp->autoBtn && levelUp->cb && levelUp->moneyText);
    const ItemVoPtr upgradeItem = levelUp->currentVO()->item;
    ASSERT_TRUE(upgradeItem);
    ASSERT_EQ(levelUp->needed(), 5);
    ASSERT_EQ(ZippoLevelUpMediator::unitPrice(upgradeItem), 10);
    auto bag = rt::find<BackpackProxy>();
    // The bag gets a copy of the row's item, so changing the owned count does not alter the item
    // that the page uses to look up the need and the price. The test keeps the pointer and
    // rewrites currentStack for each case.
    auto stack = std::make_shared<ItemVo>(*upgradeItem);
    stack->countdownTime = -2;
    stack->number = 901;
    stack->currentStack = 0;
    bag->addItem(stack);
    struct Case {
        int32_t owned;
        bool box;
        int32_t gold;
        bool enabled;
        int32_t totalMoney;
    };
    // The total is the missing items times the unit price, never below 0: with 3 of 5 owned it is
    // 2 * 10 = 20, with 5 owned it is 0. The buttons work when nothing is missing, or when the box
    // is ticked and the gold covers the total. Exactly enough gold counts, as 20 against 20 shows.
    // The total is displayed even while the box is off.
    const std::vector<Case> cases = {
        {0, false, 1000, false, 50}, {0, true, 1000, true, 50}, {0, true, 40, false, 50},
        {3, true, 20, true, 20},     {3, false, 20, false, 20}, {5, false, 0, true, 0},
    };
    for (const auto& c : cases) {
        stack->currentStack = c.owned;
        player->gold = c.gold;
        levelUp->cb->setSelected(c.box);
        // The count and the gold were changed by plain assignment, which tells nobody, so the
        // messages that the page listens to have to follow by hand.
        send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{upgradeItem, c.owned, 3});
        send(EventConst::MONEY_CHANGE, player);
        EXPECT_EQ(enabled(levelUp->upgradeBtn), c.enabled) << c.owned << " " << c.box << " " << c.gold;
        EXPECT_EQ(enabled(levelUp->autoBtn), c.enabled) << c.owned << " " << c.box << " " << c.gold;
        EXPECT_EQ(levelUp->totalMoney, c.totalMoney) << c.owned;
        EXPECT_NE(levelUp->moneyText->text().find(std::to_string(c.totalMoney) + "/" + std::to_string(c.gold)),
                  std::string::npos)
            << levelUp->moneyText->text();
    }

    // One attempt by hand sends the box's state; too little gold floats
    // server text 3 instead.
    click(*levelUp->upgradeBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_UPGRADE, {0x00}}}));
    // Two items are missing and would cost 20 gold, but the player has none. By the rule above the
    // buttons are disabled in this state, so the test calls attempt() directly to reach its own
    // gold check.
    stack->currentStack = 3;
    player->gold = 0;
    levelUp->cb->setSelected(true);
    send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{upgradeItem, 3, 3});
    screens->clear();
    levelUp->attempt();
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(screens->bodies(EventConst::SYSTEM_MESSAGE_ADD),
              std::vector<std::string>{InfoXmlUtild::getServerInfo(ZippoLevelUpMediator::SERVER_NO_GOLD)});
}

TEST_F(Zippo, TheAutomaticModeSendsEverySecondAndStops) {
    enterGame(openString({25, 34}));
    reply(OP_INIT, init(0, 1, 3, 500));
    openBoard();
    auto levelUp = rt::find<ZippoLevelUpMediator>();
    ASSERT_TRUE(levelUp && levelUp->autoBtn && levelUp->stopBtn);
    // Five items are exactly what level 1 needs, so the mode can run without buying and each
    // request carries the box's unticked state, 0x00. The call to setData() makes the page work
    // out its buttons again from the new bag and gold.
    setBag(levelUp->currentVO()->item->id, 5);
    player->gold = 1000;
    levelUp->setData(proxy->currentZippo, proxy->nextZippo);
    ASSERT_TRUE(enabled(levelUp->autoBtn));
    click(*levelUp->autoBtn);
    EXPECT_TRUE(levelUp->autoRunning());
    EXPECT_FALSE(levelUp->autoBtn->visible());
    EXPECT_TRUE(levelUp->stopBtn->visible());
    EXPECT_FALSE(enabled(levelUp->upgradeBtn)) << "grey while the mode runs";
    // Starting the mode sends nothing at once: the first attempt falls due after a full second, at
    // 1000 ms, and the second at 2000 ms.
    advance(999);
    EXPECT_TRUE(requests().empty());
    advance(1);
    advance(1000);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_UPGRADE, {0x00}}, {OP_UPGRADE, {0x00}}}));

    // A level-up reply stops it; so does choosing the fire tab.
    reply(OP_UPGRADE, upgrade(true, 0, 2, 700, {46, 31, 26, 21, 21, 460}));
    EXPECT_FALSE(levelUp->autoRunning());
    EXPECT_TRUE(levelUp->autoBtn->visible());
    // The mode is started again without the button, and the fire tab is chosen well before the
    // first second is up. The 3000 ms at the end would have room for three attempts if the timer
    // had survived the change of tab.
    levelUp->startAuto();
    send(EventConst::ZIPPO_TABBAR_SELECTEDINDEX, 2);
    advance(50);
    EXPECT_FALSE(levelUp->autoRunning()) << "the fire tab's clean-up";
    advance(3000);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Zippo, TheFirePageFiresThreeSecondsAfterTheTapEvenWhenTheBoardClosed) {
    enterGame(openString({25, 34}));
    // The starting state passes every check before a fire: enough votes, a VIP level and a pool
    // that is not full. Each step below then breaks one condition at a time.
    player->armyVotes = 5000;
    player->vipLevel = 1;
    player->currentBlood = 800;
    player->maxBlood = 1000;
    reply(OP_INIT, init(0, 1, 3, 500));
    auto board = openBoard();
    send(EventConst::ZIPPO_TABBAR_SELECTEDINDEX, 2);
    advance(50);
    auto fire = rt::find<ZippoFireMediator>();
    ASSERT_TRUE(fire && fire->hasComponent() && fire->image && fire->fireSourceMC);
    ASSERT_FALSE(fire->sources().empty());
    ASSERT_TRUE(fire->timeLabel);
    EXPECT_NE(fire->timeLabel->htmlText().find('3'), std::string::npos);

    // The pool full: tip 4 whatever else holds.
    player->currentBlood = 1000;
    fire->zippoTap();
    ASSERT_TRUE(fire->tipMc);
    EXPECT_TRUE(fire->tipMc->visible());
    advance(5000);
    EXPECT_FALSE(fire->tipMc->visible()) << "the tip hides after 5000 ms";
    // The pool has to drop below its maximum again, because the check for a full pool would answer
    // every later tap with tip 4.
    player->currentBlood = 800;

    // The arc opens on the source clip; a tap on the zippo then gives tip 1.
    fire->sourceClipTap();
    EXPECT_TRUE(fire->arcOpen());
    fire->zippoTap();
    EXPECT_TRUE(requests().empty());
    // Choosing a cell does two things, it selects the source and closes the arc. Only with the arc
    // closed does the next tap on the zippo start the fire.
    fire->sourceCellTap(0);
    EXPECT_FALSE(fire->arcOpen());
    EXPECT_EQ(fire->selectedIndex, 0);

    fire->zippoTap();
    EXPECT_TRUE(fire->firing());
    // The board is closed right after the fire begins, yet the request must still leave at 3000 ms
    // and not one millisecond sooner. Cleaning up the page must therefore not cancel a fire that
    // is already running.
    click(*board->closeBtn);
    advance(2999);
    EXPECT_TRUE(requests().empty());
    advance(1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_FIRE, {0x01, 0x00, 0x00, 0x00, 0x01}}}));

    // The reply names the chosen source.
    screens->clear();
    reply(OP_FIRE, Fields().shortv(1).shortv(2));
    const auto floats = screens->bodies(EventConst::SYSTEM_MESSAGE_ADD);
    ASSERT_EQ(floats.size(), 1u);
    EXPECT_NE(floats[0].find(fire->sources()[0]->name), std::string::npos);
    EXPECT_EQ(fire->fireTime(), 2);
}

TEST_F(Zippo, AVoteSourceWithoutTheVotesGivesTip3AndAGoldSourceAsksFirst) {
    enterGame(openString({25, 34}));
    // A high VIP level unlocks the sources and an empty pool rules out the full-pool tip, so the
    // price is the only thing left that can refuse the fire.
    player->vipLevel = 20;
    player->currentBlood = 0;
    player->maxBlood = 1000;
    player->armyVotes = 0;
    player->gold = 0;
    reply(OP_INIT, init(0, 1, 3, 500));
    openBoard();
    auto fire = rt::find<ZippoFireMediator>();
    ASSERT_TRUE(fire && fire->sources().size() >= 2);
    ASSERT_EQ(fire->sources()[0]->costType, 1u);
    // No source has been chosen, so the tap uses the first one, which costs votes. Lacking votes
    // are refused at once with a tip, without an alert.
    fire->zippoTap();
    EXPECT_FALSE(fire->firing());
    ASSERT_TRUE(fire->tipMc && fire->tipMc->visible());
    auto label = std::dynamic_pointer_cast<rt::TextField>(fire->tipMc->getChildByName("label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(),
              StringTool::replace(InfoXmlUtild::getClientInfo(9019), "{p0}", InfoXmlUtild::getClientInfo(1001)));
    EXPECT_TRUE(screens->bodies(EventConst::SHOW_ALERT).empty());

    ASSERT_EQ(fire->sources()[1]->costType, 2u);
    fire->sourceClipTap();
    fire->sourceCellTap(1);
    fire->zippoTap();
    const auto alerts = screens->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].targetBtn.has_value());
    ASSERT_TRUE(alerts[0].yesFun);
    // The gold is checked when the player answers, not when the alert opens. The same callback
    // refuses with 0 gold and starts the fire once the player has 100.
    alerts[0].yesFun();
    EXPECT_FALSE(fire->firing()) << "not enough gold";
    player->gold = 100;
    alerts[0].yesFun();
    EXPECT_TRUE(fire->firing());
}

TEST_F(Zippo, ThePoolsChangeRisesAsANumberBeforeTheBarMoves) {
    enterGame(openString({25, 34}));
    player->currentBlood = 500;
    player->maxBlood = 1000;
    reply(OP_INIT, init(0, 1, 3, 500));
    openBoard();
    auto fire = rt::find<ZippoFireMediator>();
    ASSERT_TRUE(fire && fire->bloodMask);
    EXPECT_DOUBLE_EQ(fire->maskScale(), 0.5);
    // The server's message raises the pool from 500 to 750 of 1000. The mask has to stay at 0.5
    // while the effect and the number +250 play, and moves to 0.75 only when the number is gone,
    // so the player's new value and the bar disagree for a while.
    reply(272, Fields().byte(1).byte(8).intv(750).intv(1000));
    EXPECT_DOUBLE_EQ(fire->maskScale(), 0.5) << "the bar waits for the effect";
    advance(600);
    ASSERT_TRUE(fire->risingNumber) << "the effect's label has played";
    EXPECT_EQ(fire->risingNumber->text(), "+250");
    EXPECT_DOUBLE_EQ(fire->maskScale(), 0.5);
    advance(1100);
    EXPECT_DOUBLE_EQ(fire->maskScale(), 0.75);
    EXPECT_FALSE(fire->risingNumber);

    // A pool above its maximum shows a full bar; a maximum of 0 an empty one.
    player->currentBlood = 1500;
    // The scale is current / maximum held between 0 and 1: 1500 / 1000 is cut to 1. A maximum of 0
    // needs its own case, since the division would give no usable scale.
    fire->changeBlood(player, 0);
    EXPECT_DOUBLE_EQ(fire->maskScale(), 1);
    player->maxBlood = 0;
    fire->changeBlood(player, 0);
    EXPECT_DOUBLE_EQ(fire->maskScale(), 0);
}

// The big power number: the next level's power times the fighting generals,
// the current power at the last level; a second selection does not roll
// it from 0 again.
TEST_F(Zippo, TheBigPowerCountsTheFightingGenerals) {
    enterGame(openString({25}));
    reply(OP_INIT, init(0, 1, 3, 500));
    openBoard();
    auto levelUp = rt::find<ZippoLevelUpMediator>();
    ASSERT_TRUE(levelUp && levelUp->hasComponent());
    GeneralInfosProxy::GeneralList four;
    for (int32_t id = 1; id <= 4; ++id) {
        auto g = std::make_shared<GeneralVO>();
        g->id = id;
        four.push_back(g);
    }
    rt::find<GeneralInfosProxy>()->setGeneralArr(four);
    // Replacing the list of generals is followed by an explicit refresh. The clock is not advanced
    // before the number is read, so bigNumberValue() gives the final figure at once and not a
    // value still rolling.
    levelUp->updateForceValue();
    EXPECT_EQ(levelUp->bigNumberValue(), 4 * proxy->nextZippo->totalPoint);
    const int32_t last = int32_t(ZippoUtild::getAllZippoLength());
    // At the last level no next row exists to multiply. The figure is the 900 from the reply, not
    // 4 * 900, although four generals are still in the list. With nothing left to reach, the next
    // values turn into dashes and both buttons are disabled.
    reply(OP_UPGRADE, upgrade(true, 0, last, 900, {1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(levelUp->bigNumberValue(), 900) << "the last level: its own power";
    EXPECT_TRUE(levelUp->currentFightingValueText->text().empty());
    EXPECT_EQ(levelUp->nextValues[0]->text(), "--------");
    EXPECT_FALSE(enabled(levelUp->upgradeBtn));
    EXPECT_FALSE(enabled(levelUp->autoBtn));
}

// The formation reply refreshes the big power while anyone fights, also
// when the number of fighting generals stays the same.
TEST_F(Zippo, TheFormationReplyRefreshesTheBigPowerWhileAnyoneFights) {
    enterGame(openString({25}));
    reply(OP_INIT, init(0, 1, 3, 500));
    openBoard();
    auto levelUp = rt::find<ZippoLevelUpMediator>();
    ASSERT_TRUE(levelUp && levelUp->hasComponent());
    auto generals = rt::find<GeneralInfosProxy>();
    const GeneralVOPtr self = generals->selfGeneral();
    // With a single general fighting the factor is 1, so the big number equals the next level's
    // power itself.
    generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{self});
    const auto alone = Fields().byte(1).byte(5).intv(self->id);
    reply(260, alone);
    EXPECT_EQ(levelUp->bigNumberValue(), proxy->nextZippo->totalPoint);
    // The number of fighters does not change between the two replies, so the test raises the power
    // by 100 to make a refresh visible. If the page refreshed only on a changed count, the old
    // figure would remain.
    proxy->nextZippo->totalPoint += 100;
    reply(260, alone);  // the same one general fights
    EXPECT_EQ(levelUp->bigNumberValue(), proxy->nextZippo->totalPoint);
    const int32_t shown = levelUp->bigNumberValue();
    // The power is raised once more, so the stored figure is now 100 behind. An empty formation
    // must leave it there; multiplying by zero fighters would show 0.
    proxy->nextZippo->totalPoint += 100;
    reply(260, Fields().byte(0));  // nobody fights: the figure stays
    EXPECT_EQ(levelUp->bigNumberValue(), shown);
}

}  // namespace hud
