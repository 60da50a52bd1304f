// The mount board's tabs on the shipped skin, headless: what the info,
// upgrade, weapon and shield and chip tabs show of the mount record, what
// their taps send, the cost refresh and stop rules, the automatic modes on
// the fake clock and the replies' effects.
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"
#include "GameMvc/Mediator/Item/ItemDragMediator.h"
#include "GameMvc/Mediator/mount/MountChipMediator.h"
#include "GameMvc/Mediator/mount/MountInfoMediator.h"
#include "GameMvc/Mediator/mount/MountTransfromMediator.h"
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "MountFixture.h"
#include "VO/PlayerValues.h"
#include "rt/skin/SkinRegistry.h"
#include "view/Item/ChipItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"

using namespace mounttest;

namespace {

using State = MountChainPage::ButtonState;

// Expected captions are looked up by id in the client's own text table, so the tests pin which
// text a tab picks and not its wording.
std::string info(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

}  // namespace

// Builds the whole mount board from the skin for each test but leaves its tabs without mediators.
// A test first sets the record, the bag and the gold, then calls page() to bring one tab to life.
// The tab's initial state is therefore worked out from that data, and later changes have to reach
// it as notices or packets.
class MountScreens : public MountFixture {
protected:
    // The base set-up runs first because the stage and the registered BackpackProxy come from it,
    // and the skin library has to be loaded before createSkin can build from it. A failed
    // ASSERT_TRUE(board) is fatal, so gtest skips the test body and no test works on a null board.
    void SetUp() override {
        MountFixture::SetUp();
        loaded("mountsSwf", "skins/mountsSwf.xml");
        auto& f = rt::Facade::getInstance();
        f.registerMediator(std::make_shared<ItemDragMediator>());
        f.registerMediator(std::make_shared<ChipSynethesisMediator>());
        bag = rt::find<BackpackProxy>();
        bag->setBagSize(48);
        board = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin("mountsSwf", "mountSkin"));
        ASSERT_TRUE(board);
        stage->addChild(board);
    }
    // The facade is a singleton that outlives the test, so a mediator left registered would go on
    // receiving the next test's notices. The loop goes through the four tab names although a test
    // registers just one of them. This happens before the board and the base fixture go away.
    void TearDown() override {
        for (const auto& name : {MountInfoMediator::NAME, MountupgradeMediator::NAME, MountTransfromMediator::NAME,
                                 MountChipMediator::NAME})
            rt::Facade::getInstance().removeMediator(name);
        board.reset();
        MountFixture::TearDown();
    }
    // `Page` and `skin` have to belong together, because init() takes the board child of that
    // name. The wanted page is hidden along with the others, so a test that later finds it visible
    // knows that the mediator itself showed it.
    template <class Page>
    std::shared_ptr<Page> page(const char* skin) {
        // As the board does: every page hidden until its tab shows it.
        for (const char* other : {"mountInfoSkin", "mountupgradeSkin", "transfromSkin", "clipSkin"})
            board->getChildByName(other)->setVisible(false);
        auto p = std::make_shared<Page>();
        rt::Facade::getInstance().registerMediator(p);
        p->init(board->getChildByName(skin));
        return p;
    }
    // `count` upgrade items of row 1 in the bag (grid 0).
    void items(int32_t count, int32_t id = 120000001) {
        // Empties grid 0 first, so `count` replaces the earlier stack and does not add to it:
        // items(5) followed by items(3) leaves 3. A count of 0 leaves the grid empty.
        if (auto old = bag->removeItemAt(0)) (void)old;
        if (count > 0) {
            auto stack = item(id, 1, 1, 0);
            stack->currentStack = count;
            bag->addItem(stack);
        }
        // The notice goes out after the bag has changed, and also when the count is 0, so that an
        // open tab recomputes from the new contents.
        rt::Facade::getInstance().send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE,
                                       ItemCountChange{item(id, 1), count, ItemCountChange::STACK});
    }
    // Writes the gold before sending MONEY_CHANGE, since a listener that reads the general's
    // values during the notice must find the new amount.
    void money(int32_t gold) {
        valuesOf(*generals->selfGeneral()).gold = gold;
        rt::Facade::getInstance().send(EventConst::MONEY_CHANGE, generals->selfGeneral());
    }
    static std::string textOf(const std::shared_ptr<rt::TextField>& t) { return t ? t->text() : "<none>"; }
    // sent() hands over the frames recorded since its last call, so counting uses them up. After
    // requests(508) a second call starts from zero, and frames with other ops are gone as well. A
    // bare sent() in the tests serves to discard earlier frames.
    size_t requests(uint32_t op) {
        size_t n = 0;
        for (const auto& frame : sent()) n += frame.op == op;
        return n;
    }

    std::shared_ptr<BackpackProxy> bag;
    std::shared_ptr<rt::DisplayObjectContainer> board;
};

// Checks the two rule functions directly, with no tab and no clock, so the screen tests below need
// to cover only how the tabs apply them.
TEST_F(MountScreens, CostAndStopRulesAsTables) {
    struct Cost {
        bool autoBuy;
        int32_t have, price, gold;
        MountCost want;
    };
    // The upgrade needs 5 items. With 3 in the bag 2 are missing, and at a price of 20 the box
    // turns them into 40 gold: possible with 100, short with 39. Without the box the same gap
    // costs nothing and blocks the upgrade, but is not reported as a gold shortage. With 7 in the
    // bag the missing count stays at 0 and does not go negative.
    for (const auto& c : std::vector<Cost>{
             {false, 3, 20, 100, {3, 2, 0, false, false}},
             {true, 3, 20, 100, {3, 2, 40, true, false}},
             {true, 3, 20, 39, {3, 2, 40, false, true}},
             {false, 5, 20, 0, {5, 0, 0, true, false}},
             {true, 7, 20, 0, {7, 0, 0, true, false}},
         }) {
        const auto got = mountCost(c.have, 5, c.autoBuy, c.price, c.gold);
        EXPECT_EQ(std::tuple(got.have, got.missing, got.gold, got.possible, got.goldShort),
                  std::tuple(c.want.have, c.want.missing, c.want.gold, c.want.possible, c.want.goldShort))
            << c.autoBuy << " " << c.have << " " << c.gold;
    }
    struct Stop {
        bool autoBuy;
        int32_t votes, gold, cost, missing;
        bool stops;
    };
    // The votes limit is 5000 in both modes: exactly 5000 goes on, 4999 stops. With the box ticked
    // only the gold counts besides, so 2 missing items do no harm while 40 gold meets a cost of
    // 40, and 39 stops. Without the box the gold is ignored and a single missing item stops.
    for (const auto& s : std::vector<Stop>{{true, 5000, 40, 40, 2, false},
                                           {true, 4999, 40, 40, 0, true},
                                           {true, 5000, 39, 40, 2, true},
                                           {false, 5000, 0, 0, 0, false},
                                           {false, 5000, 0, 0, 1, true},
                                           {false, 4999, 0, 0, 0, true}})
        EXPECT_EQ(mountAutoStops(s.autoBuy, s.votes, 5000, s.gold, s.cost, s.missing), s.stops)
            << s.autoBuy << " " << s.votes << " " << s.gold << " " << s.missing;
}

TEST_F(MountScreens, TheInfoTabAddsTheBonusAndRidesOnATap) {
    record();
    auto tab = page<MountInfoMediator>("mountInfoSkin");
    EXPECT_EQ(textOf(tab->values[0]), "32") << "31 of the row and 1 of the bonus";
    EXPECT_EQ(textOf(tab->values[5]), "316");
    EXPECT_EQ(textOf(tab->labels[0]), info(7305));
    EXPECT_EQ(textOf(tab->upLabel), info(7318)) << "riding";
    EXPECT_EQ(tab->model->url(), GameConst::IMAGE_URL + "mount/801.p");
    EXPECT_DOUBLE_EQ(tab->model->y(), MountInfoMediator::MODEL_Y + 30) << "models above 7 stand lower";
    sent();
    // The tap goes through the stage at the middle of the button's bounds in stage coordinates, so
    // the hit test and the button's listener are covered too, not just the handler.
    const rt::Rect r = tab->upBtn->getBounds(stage.get());
    stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(requests(509), 1u);
    feed(PacketConst::MOUNT_ON_OFF, PacketBytes().boolean(false).i32(1));
    EXPECT_EQ(textOf(tab->upLabel), info(7304));
}

// Walks one tab through the states of its cost: too few items, the gap covered by gold, the gold
// one short, and enough gold again. The row asks for 5 items and the bag holds 3.
TEST_F(MountScreens, TheUpgradeTabsCostFollowsTheBagTheBoxAndTheGold) {
    record();
    items(3);
    auto tab = page<MountupgradeMediator>("mountupgradeSkin");
    EXPECT_EQ(textOf(tab->itemNumText), "3/5");
    EXPECT_EQ(tab->itemNumText->textColor(), MountChainPage::SHORT);
    // The two missing items cost nothing as long as the box is off, so the lock and its text 7338
    // come from the items alone.
    EXPECT_EQ(tab->gold(), 0);
    EXPECT_EQ(tab->upgradeState(), State::Locked);
    EXPECT_EQ(tab->autoState(), State::Locked);
    EXPECT_EQ(tab->upgradeTip(), info(7338));
    EXPECT_EQ(textOf(tab->values[0]), "31") << "the row's stats alone";
    EXPECT_EQ(textOf(tab->nextValues[0]), "60");
    EXPECT_EQ(textOf(tab->luckText), "12%");

    // No mall is registered in this test, so the price is set by hand, and before the box is
    // ticked. Two missing items at 20 give the 40 below.
    tab->itemPrice = 20;
    tab->autoBuyCb->setSelected(true);
    EXPECT_EQ(tab->gold(), 40);
    EXPECT_EQ(tab->upgradeState(), State::Enabled);
    EXPECT_EQ(tab->upgradeTip(), "");
    EXPECT_EQ(textOf(tab->moneyText), "40/100");
    // One gold below the cost of 40. The tooltip changes from the text for missing items to 7337,
    // which tells the two reasons for a lock apart.
    money(39);
    EXPECT_EQ(tab->upgradeState(), State::Locked);
    EXPECT_EQ(tab->autoTip(), info(7337));
    EXPECT_EQ(tab->moneyText->textColor(), MountChainPage::SHORT);

    // A tap on a locked button sends nothing; on an enabled one the box's state.
    sent();
    // Calls the handler directly, past the button, so the handler itself has to respect the locked
    // state.
    tab->upgradeTap();
    EXPECT_TRUE(sent().empty());
    money(100);
    tab->upgradeTap();
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].op, 508u);
    // The body is a single byte, 1 for the ticked auto-buy box.
    EXPECT_EQ(frames[0].body, std::vector<uint8_t>{1});
}

TEST_F(MountScreens, TheAutoModeSendsEveryHalfSecondAndStopsByItsRule) {
    record();
    items(5);
    auto tab = page<MountupgradeMediator>("mountupgradeSkin");
    ASSERT_EQ(tab->autoState(), State::Enabled);
    sent();
    // Starting the mode sends nothing yet: the two requests counted below belong to the ticks at
    // 500 and 1000 ms. The extra 20 ms of the run keep the second tick clear of the boundary.
    tab->autoTap();
    EXPECT_TRUE(tab->autoRunning());
    EXPECT_EQ(tab->upgradeState(), State::Inert);
    EXPECT_FALSE(tab->autoBtn->visible());
    EXPECT_TRUE(tab->stopBtn->visible());
    EXPECT_TRUE(tab->checkBoxLocked());
    run(1020);
    EXPECT_EQ(requests(508), 2u) << "no waiting for replies";
    // The bag runs short: the next tick still sends, then stops.
    items(3);
    // The bag change alone does not end the mode. The stop rule is applied on the tick at 1500 ms,
    // after that tick's request has gone out, hence exactly one more frame.
    EXPECT_TRUE(tab->autoRunning());
    run(520);
    EXPECT_EQ(requests(508), 1u);
    EXPECT_FALSE(tab->autoRunning());
    EXPECT_FALSE(tab->checkBoxLocked());
    EXPECT_TRUE(tab->autoBtn->visible());
    // Long enough for four more ticks, so a timer that was hidden but not stopped would show up
    // here.
    run(2000);
    EXPECT_TRUE(sent().empty());
    // Replies after the stop are still shown.
    feed(PacketConst::MOUNT_UPGRADE,
         PacketBytes().boolean(false).i16(2550).i16(1).i32(31).i32(21).i32(16).i32(14).i32(11).i32(310));
    // The luck travels in hundredths of a percent: 2550 is shown as 25.5%.
    EXPECT_EQ(textOf(tab->luckText), "25.5%");
}

TEST_F(MountScreens, ALevelUpStopsTheAutoModeAndShowsTheNextRows) {
    record();
    items(5);
    auto tab = page<MountupgradeMediator>("mountupgradeSkin");
    tab->autoTap();
    run(520);
    // The true flag marks a level-up and the second short is the new row, 2. Bag and votes still
    // allow another round, so it is the reply that ends the automatic mode here.
    feed(PacketConst::MOUNT_UPGRADE,
         PacketBytes().boolean(true).i16(0).i16(2).i32(61).i32(46).i32(31).i32(30).i32(21).i32(660));
    EXPECT_FALSE(tab->autoRunning());
    EXPECT_EQ(textOf(tab->values[0]), "61");
    EXPECT_EQ(textOf(tab->nextValues[0]), "100") << "row 3 is next";
    EXPECT_EQ(textOf(tab->luckText), "0%");
    // Lets the number rolls run out on the fake clock before the text is read, since a text read
    // halfway could hold a value in between.
    run(1200);
    EXPECT_EQ(textOf(tab->values[1]), "46") << "the rolls end on the row's values";
}

// Mount row 4 has no successor. The bag holds the 5 items that suffice for row 1, so the lock
// cannot come from the cost.
TEST_F(MountScreens, TheEndOfTheChainDisablesTheTabForGood) {
    MountRecord r;
    r.mountId = 4;
    record(r);
    items(5);
    auto tab = page<MountupgradeMediator>("mountupgradeSkin");
    EXPECT_EQ(tab->upgradeState(), State::Locked);
    EXPECT_EQ(tab->upgradeTip(), info(7329));
    EXPECT_TRUE(tab->checkBoxLocked());
    EXPECT_FALSE(tab->autoBuyCb->selected());
    EXPECT_EQ(textOf(tab->itemNumText), "");
    // Both changes would normally recompute the cost and could unlock the buttons. The end state
    // has to win over a full bag and plenty of gold.
    items(9);
    money(5000);
    EXPECT_EQ(tab->autoTip(), info(7329)) << "bag and gold changes leave the end state";
    tab->autoTap();
    EXPECT_FALSE(tab->autoRunning());
}

// One page serves two chains: switchChain(false) shows the weapon, switchChain(true) the shield.
// The weapon is at its end while the shield can still rise, so whatever the end state set has to
// be undone on the switch.
TEST_F(MountScreens, TheTransformTabShowsOneChainAndItsOwnReplies) {
    MountRecord r;
    r.weaponId = 1103;  // the last weapon row
    record(r);
    items(3);
    auto tab = page<MountTransfromMediator>("transfromSkin");
    EXPECT_FALSE(tab->shieldShown());
    EXPECT_EQ(tab->upgradeState(), State::Locked);
    EXPECT_EQ(tab->upgradeTip(), info(7331));
    EXPECT_EQ(textOf(tab->plabels[0]), info(7305));
    EXPECT_TRUE(tab->maxBgView->visible());

    tab->switchChain(true);
    EXPECT_TRUE(tab->shieldShown());
    EXPECT_EQ(textOf(tab->plabels[0]), info(7306));
    EXPECT_EQ(textOf(tab->properText[1]), "21");
    EXPECT_EQ(tab->upgradeState(), State::Enabled) << "3 of the shield's 3 items";
    EXPECT_EQ(tab->upgradeTip(), "") << "the weapon's end tooltip is gone";
    EXPECT_TRUE(tab->luckLabel->visible());
    EXPECT_FALSE(tab->maxBgView->visible());

    // A weapon reply while the shield shows changes the proxy alone.
    const std::string before = textOf(tab->properText[0]);
    feed(PacketConst::MOUNT_WEAPON_UPGRADE, PacketBytes().boolean(false).i16(1103).i16(500).i32(99).i32(0).i32(0));
    // The proxy takes the 99 although the page shows the shield. The text is compared with the one
    // saved before the reply, because both chains share the same fields.
    EXPECT_EQ(mount->currentWeaponvo->mAttack, 99);
    EXPECT_EQ(textOf(tab->properText[0]), before);
    // A shield reply with gains of 0 updates the luck without effects.
    feed(PacketConst::MOUNT_SHIELD_UPGRADE, PacketBytes().boolean(false).i16(1201).i16(2550).i32(0).i32(21).i32(0));
    EXPECT_EQ(textOf(tab->luckText), "25.5%");
    EXPECT_TRUE(tab->tweenList.empty());
    sent();
    tab->upgradeTap();
    // With the shield shown, the upgrade button sends op 511.
    EXPECT_EQ(requests(511), 1u);
}

TEST_F(MountScreens, SwitchingTheChainEndsTheRollsAndTheAutoMode) {
    record();
    items(3);
    auto tab = page<MountTransfromMediator>("transfromSkin");
    tab->switchChain(false);
    ASSERT_EQ(tab->autoState(), State::Enabled);
    tab->autoTap();
    EXPECT_TRUE(tab->autoRunning());
    // The attack goes from 22 to 30, and the gain of 8 starts a roll that is still running when
    // the chain is switched. A roll left alive would write weapon numbers into fields that now
    // show the shield.
    feed(PacketConst::MOUNT_WEAPON_UPGRADE, PacketBytes().boolean(false).i16(1101).i16(400).i32(30).i32(0).i32(0));
    EXPECT_FALSE(tab->tweenList.empty()) << "a gain of 8 rolls";
    tab->switchChain(true);
    EXPECT_FALSE(tab->autoRunning());
    EXPECT_TRUE(tab->tweenList.empty());
    tab->switchChain(false);
    // Coming back shows the full 30 from the record, not the number at which the roll was cut off.
    EXPECT_EQ(textOf(tab->properText[0]), "30");
}

TEST_F(MountScreens, TheChipTabLocksClosedHolesAndTakesChipsOffOnATap) {
    MountRecord r;
    // Four entries open holes 0 to 3: a chip, two empty holes and a locked chip. Hole 4 has no
    // entry and so stays closed. isChipLock() answers true for both cases, a closed hole and a
    // locked chip.
    r.chips = {chipBody(310000101, 501), std::nullopt, std::nullopt, chipBody(310000102, 504, true)};
    record(r);
    auto tab = page<MountChipMediator>("clipSkin");
    ASSERT_TRUE(tab->built());
    EXPECT_TRUE(tab->viewComponent()->visible());
    EXPECT_EQ(tab->modelComponent->url(), GameConst::IMAGE_URL + "mount/801.p");
    EXPECT_EQ(tab->modelComponent->x(), 103) << "a model outside 1-9 stands at the first place";
    EXPECT_TRUE(tab->chipviews[4]->isChipLock()) << "hole 4 is closed";
    EXPECT_EQ(tab->chipviews[4]->dataNullTip(), info(7345));
    EXPECT_FALSE(tab->chipviews[1]->isChipLock());
    EXPECT_EQ(tab->chipviews[1]->dataNullTip(), "") << "an open empty hole has no text";
    EXPECT_EQ(tab->chipviews[2]->x(), 320);

    sent();
    // Neither the closed hole 4 nor the open but empty hole 1 has a chip to take off, so neither
    // tap may send.
    tab->tapHole(4);
    tab->tapHole(1);
    EXPECT_TRUE(sent().empty());
    tab->tapHole(0);
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    // Low byte first: action 2 in two bytes, then the hole in four. Holes count from 1 on the
    // wire, so index 0 is sent as 1. The replies below follow the same rule, with short 2 meaning
    // index 1.
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{2, 0, 1, 0, 0, 0}));
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(2).i16(1));
    EXPECT_FALSE(tab->chipviews[0]->itemVo());

    // A locked chip put in by a reply: the badge, and a tap sends nothing.
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(1).i16(2).append(chipBody(310000101, 777, true)));
    EXPECT_TRUE(tab->chipviews[1]->isChipLock());
    tab->tapHole(1);
    EXPECT_TRUE(sent().empty());
    // The open reply of hole 4 (short 5) unlocks its view.
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(3).i16(5));
    EXPECT_FALSE(tab->chipviews[4]->isChipLock());
    EXPECT_EQ(mount->openedHoles[4], 1);
}

TEST_F(MountScreens, TheChipTabWaitsForTheMountRecordAndPlacesModelSeven) {
    auto tab = page<MountChipMediator>("clipSkin");
    EXPECT_FALSE(tab->viewComponent()->visible());
    EXPECT_EQ(MountChipMediator::modelPlace(7).y, 100);
    // 801 has no place of its own and falls back to the first one, x 103, while 7 has its own y.
    EXPECT_EQ(MountChipMediator::modelPlace(801).x, 103);
    record();
    // The record arrives after init() has hidden the page, so show() has to check for it again.
    tab->show();
    EXPECT_TRUE(tab->viewComponent()->visible());
}

TEST_F(MountScreens, PricesComeFromTheMallAndTheHintWaitsForAnAward) {
    // The mall has to be registered before the page is built, because the tab already holds the
    // price of 10 right after init().
    rt::Facade::getInstance().registerProxy(std::make_shared<MallProxy>());
    record();
    items(3);
    auto tab = page<MountupgradeMediator>("mountupgradeSkin");
    EXPECT_EQ(tab->itemPrice, 10) << "the gold row of item 120000001";
    tab->autoBuyCb->setSelected(true);
    EXPECT_EQ(tab->gold(), 20) << "two missing items";
    // Without the resource battle's site list the hint is plain, with its tooltip.
    ASSERT_TRUE(tab->getText2);
    EXPECT_EQ(tab->getText2->text(), info(MountupgradeMediator::TEXT_HINT));
    // A clickable hint would carry an "event:" link in its markup, so its absence shows that the
    // text is plain.
    EXPECT_EQ(tab->getText2->htmlText().find("event:"), std::string::npos);
}
