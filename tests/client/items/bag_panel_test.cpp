// The bag panel docked in a host, its pages, currencies, countdown and
// closed grids; the bag-full list and dialog; the buy-grid dialog and the
// grid opening reply.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/GameConst.boards/Items.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/Command/Container/Net/ContainerAddposition.h"
#include "GameMvc/Command/Item/BackpackShowCmd.h"
#include "GameMvc/Command/Item/GetBackPackPageItemsCmd.h"
#include "GameMvc/Command/Item/Net/BagFullReplies.h"
#include "GameMvc/Mediator/Item/AccessItemMeidator.h"
#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Mediator/Item/OpenGridMediator.h"
#include "ItemsFixture.h"
#include "VO/PlayerValues.h"
#include "rt/skin/SkinRegistry.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/EmptyItemView.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/HPageBar.h"
#include "view/layout/GridView.h"

namespace itemstest {
namespace {

// Drives the bag panel, the bag-full list and dialog, and the buy-grid dialog through
// notifications, server packets and taps on the stage, then reads back the cells, the recorded
// notifications and the bytes written to the socket. The base class registers the commands and the
// panel, and its helpers dock the panel, fill the bag and ask for a page. The two derived classes
// add a packet builder and the buy-grid dialog. Bag size and contents have to be set before
// docking or asking for a page, because the tests read the cells drawn at that moment. Pages hold
// 20 grids, counted from 0, so page 2 covers grids 40 to 59.
class BagPanelTest : public ItemsFixture {
protected:
    // The base SetUp goes first, since the lines after it use its generals and stage. The panel
    // and the recorder are registered before a test sends anything, so a notification sent by
    // dock() finds both in place.
    void SetUp() override {
        ItemsFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<BackpackShowCmd>(EventConst::BACKPACK_SHOW);
        f.registerCommand<GetBackPackPageItemsCmd>(EventConst::BACKPACK_PAGE_ITEMS_GET);
        f.registerCommand<R_ItemFullCmd>(PacketConst::ITEM_FULL_R);
        f.registerCommand<R_EmptyGridStateCmd>(PacketConst::EmptyGridState_R);
        f.registerCommand<S_ContainerAddposition>(PacketConst::CONTAINER_ADDPOSITION_S);
        f.registerCommand<R_ContainerAddposition>(PacketConst::CONTAINER_ADDPOSITION_R);
        panel = std::make_shared<BackpackMediator>();
        f.registerMediator(panel);
        // A test can count just the names in this list; checking another notification means adding
        // it here first, or its count will stay at zero whatever the panel does.
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{"SHOW_UI", "HIDE_UI", "ITEM_PACKUP_S", "SHOW_RECHARGE_ALERT",
                                     "BACKPACK_PAGE_ITEMS_GET", "CONTAINER_ADDPOSITION_S"},
            "BagNotes");
        f.registerMediator(notes);
        bag = rt::find<BackpackProxy>();
        // Two nested sprites are needed because the panel goes into host while its currency bar
        // goes into the host's parent. With a separate outer the test can tell these two places
        // apart.
        outer = rt::make<rt::Sprite>();
        host = rt::make<rt::Sprite>();
        outer->addChild(host);
        stage->addChild(outer);
        auto self = generals->selfGeneral();
        // The amounts cover both display forms: gold 1234 is shown in full, and armyVotes 1500000
        // passes its limit and is shown as 150w. Honour 12345678 stays in full although it is the
        // largest of the four.
        valuesOf(*self).gold = 1234, valuesOf(*self).ticket = 56, valuesOf(*self).armyVotes = 1500000,
        valuesOf(*self).honour = 12345678;
    }
    void TearDown() override {
        notes.reset();
        panel.reset();
        ItemsFixture::TearDown();
    }
    // The numbers are the x and y the panel must take inside host; the first test checks both.
    void dock() { rt::Facade::getInstance().send(EventConst::BACKPACK_SHOW, BackpackDock{host, 392, 67}); }
    // A bag of n open grids with a chip in grid 1 and a medkit in grid 3.
    void fill(int32_t n) {
        // The size is set before the items are added. The records lie in container 1, and their
        // different instance numbers, 101 and 103, let a lock notification address one of them.
        bag->setSize(n);
        auto chip = item<ChipItemVo>(310000101, 3, 1, 1);
        chip->number = 101;
        bag->addItem(chip);
        auto medkit = item(110000001, 1, 1, 3);
        medkit->number = 103;
        bag->addItem(medkit);
    }
    void page(int32_t p) { rt::Facade::getInstance().send(EventConst::BACKPACK_PAGE_ITEMS_GET, p); }
    std::string currency(const char* clip) const {
        auto icons = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel->iconsView);
        auto holder = icons ? box(*icons, clip) : nullptr;
        return holder ? text(*holder, "label") : "<none>";
    }
    // The closed cells of the shown page by grid number and state.
    std::vector<std::pair<uint32_t, int32_t>> closed() const {
        // Keeps the panel's own cell order, which the tests rely on when they take the first entry
        // as the next grid to open. State 1 is that next grid, state 0 a grid locked behind it.
        std::vector<std::pair<uint32_t, int32_t>> out;
        for (const auto& c : panel->closedCells()) out.emplace_back(c->gridIndex, c->state());
        return out;
    }
    // Looks at the newest SHOW_UI and gives null if there is none, if it carries no parameter, or
    // if the parameter is of another type. The pointer leads into the recorded notification, so
    // read it before clearing the notes.
    const OpenGridData* lastOpenData() const {
        auto shown = notes->named("SHOW_UI");
        if (shown.empty()) return nullptr;
        const auto* w = shown.back()->body(EventConst::SHOW_UI);
        return w && w->param ? w->param->as<OpenGridData>() : nullptr;
    }

    std::shared_ptr<BackpackMediator> panel;
    std::shared_ptr<testsupport::NoteRecorder> notes;
    std::shared_ptr<BackpackProxy> bag;
    std::shared_ptr<rt::Sprite> outer, host;
};

TEST_F(BagPanelTest, DockBuildsOnceAndPutsTheCurrencyBarIntoTheHostsParent) {
    // With 48 grids open, page 0 (grids 0 to 19) lies wholly inside the open part, which is why no
    // closed cell is expected below.
    fill(48);
    dock();
    ASSERT_TRUE(panel->hasComponent());
    EXPECT_EQ(panel->viewComponent()->parent(), host.get());
    EXPECT_DOUBLE_EQ(panel->viewComponent()->x(), 392);
    EXPECT_DOUBLE_EQ(panel->viewComponent()->y(), 67);
    ASSERT_TRUE(panel->iconsView);
    EXPECT_EQ(panel->iconsView->parent(), outer.get());
    // The last child index means the bar is drawn above whatever else the parent holds.
    EXPECT_EQ(outer->getChildIndex(panel->iconsView.get()), outer->numChildren() - 1);
    EXPECT_DOUBLE_EQ(panel->iconsView->x(), 140);
    EXPECT_EQ(currency("gold_mc"), "1234");
    EXPECT_EQ(currency("silver_mc"), "150w");
    EXPECT_EQ(currency("honor_mc"), "12345678");
    ASSERT_TRUE(panel->tabBar());
    // Nine tabs of 20 grids make up the full bag of 180.
    EXPECT_EQ(panel->tabBar()->tabCount(), 9);
    EXPECT_EQ(panel->gridView()->columns(), 5);
    EXPECT_DOUBLE_EQ(panel->gridView()->x(), 24);
    EXPECT_DOUBLE_EQ(panel->gridView()->y(), 57);
    // Page 0: a chip cell at grid 1, an item cell at grid 3, no closed cell.
    ASSERT_EQ(panel->itemCells().size(), 2u);
    EXPECT_TRUE(dynamic_cast<ChipItemView*>(panel->findItemAt(1)));
    EXPECT_EQ(panel->findItemAt(3)->containerType, 1);
    EXPECT_TRUE(closed().empty());
    // Docking into the same host again rewrites nothing.
    valuesOf(*generals->selfGeneral()).gold = 20000000;
    // The new gold is written straight into the values, with no notification. The old text must
    // therefore survive the second dock, and changeSelfVo is what brings in the new one: 20000000
    // / 10000 gives 2000w.
    dock();
    EXPECT_EQ(currency("gold_mc"), "1234");
    panel->changeSelfVo(generals->selfGeneral());
    EXPECT_EQ(currency("gold_mc"), "2000w");
    // Pack-up asks for the bag.
    auto packup = box(*panel->viewContainer(), "packupBtn");
    ASSERT_TRUE(packup);
    EXPECT_EQ(text(*packup, "label"), InfoXmlUtild::getClientInfo(BackpackMediator::TEXT_PACKUP));
    testsupport::tapOn(*stage, *packup);
    ASSERT_EQ(notes->count("ITEM_PACKUP_S"), 1u);
    // The body is the container code, the same 1 that the bag's cells carry as containerType.
    EXPECT_EQ(*notes->first("ITEM_PACKUP_S")->body(PacketConst::ITEM_PACKUP_S), 1);
}

TEST_F(BagPanelTest, CurrencyShortening) {
    struct Case {
        int32_t value, limit;
        const char* shown;
    };
    // The limit itself is already shortened: 10000000 with limit 10000000 gives 1000w, while
    // 9999999 stays in full. From the limit up the value is divided by 10000, so 1500000 with
    // limit 1000000 becomes 150w.
    for (const Case& c : {Case{9999999, 10000000, "9999999"}, Case{10000000, 10000000, "1000w"},
                          Case{1500000, 1000000, "150w"}, Case{999999, 1000000, "999999"}, Case{0, 1000000, "0"}})
        EXPECT_EQ(BackpackMediator::shortNumber(c.value, c.limit), c.shown) << c.value;
}

TEST_F(BagPanelTest, PagesOfAFortyFiveGridBag) {
    fill(45);
    dock();
    page(2);
    EXPECT_TRUE(panel->itemCells().empty());
    auto shown = closed();
    // Page 2 covers grids 40 to 59 and 45 grids are open, so 60 - 45 = 15 are closed. The first of
    // them, grid 45, is the one that counts down.
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown.front(), std::make_pair(45u, 1));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], std::make_pair(uint32_t(45 + i), 0));
    ASSERT_TRUE(panel->countingCell());
    EXPECT_EQ(panel->countingCell()->gridIndex, 45u);
    // The open grids 40 .. 44 show only their background: their slots are empty.
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(panel->gridView()->findItemAt(slot)) << slot;
    // These pages lie wholly behind grid 45, so they are closed throughout, and no cell on them
    // may count: the counting cell belongs to page 2.
    for (int p = 3; p < 9; ++p) {
        page(p);
        EXPECT_EQ(closed().size(), 20u) << p;
        EXPECT_FALSE(panel->countingCell()) << p;
    }
    // All 180 grids open: no closed cell.
    bag->setSize(180);
    // The page is asked for again after the size change so that the cells are drawn from the new
    // size. Page 8 ends at grid 179, the last of the 180.
    page(8);
    EXPECT_TRUE(closed().empty());
}

TEST_F(BagPanelTest, TabsChangeThePage) {
    fill(48);
    dock();
    notes->notes.clear();
    panel->tabBar()->selectItemByIndex(2);
    // The panel and the proxy each keep a current page. Both are checked, because a tab that moved
    // just one of them would leave the shown cells and the bag's state apart.
    EXPECT_EQ(panel->currentPage, 2);
    EXPECT_EQ(bag->currentPage, 2);
    EXPECT_EQ(closed().front(), std::make_pair(48u, 1));
    // Choosing the shown tab again asks nothing.
    const size_t asked = notes->count("BACKPACK_PAGE_ITEMS_GET");
    panel->tabBar()->selectItemByIndex(2);
    EXPECT_EQ(notes->count("BACKPACK_PAGE_ITEMS_GET"), asked);
}

TEST_F(BagPanelTest, CountdownHandsTheSecondsLeftNowOnATap) {
    fill(45);
    dock();
    // Page 2 must be shown before the packet arrives, because the counting cell for grid 45 exists
    // on that page and its tooltip is read next.
    page(2);
    const std::string fiveMinutes = TimeTool::getTimeStr2(300);
    // Op 416: running, 300 s left, 900 s in all.
    socket->feed(PacketBytes().boolean(true).i32(300).i32(900).frame(PacketConst::EmptyGridState));
    EXPECT_EQ(panel->totalTime, 900);
    EXPECT_TRUE(panel->timerRunning());
    EXPECT_NE(panel->countingTip().find(fiveMinutes), std::string::npos);
    // Five seconds of test time pass, so 300 becomes 295. The tooltip, and the data handed over by
    // the tap below, must carry this current value rather than the 300 from the packet.
    run(5000);
    EXPECT_EQ(panel->secondsLeft(), 295);
    EXPECT_NE(panel->countingTip().find(TimeTool::getTimeStr2(295)), std::string::npos);
    testsupport::tapOn(*stage, *panel->countingCell());
    const auto* data = lastOpenData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->type, 1);
    EXPECT_EQ(data->index, 45);
    EXPECT_EQ(data->leftTime, 295);
    EXPECT_TRUE(data->isStart);
    // A stopped opening: the value told, the waiting text.
    panel->setLeftTime(120, false);
    EXPECT_FALSE(panel->timerRunning());
    EXPECT_EQ(panel->secondsLeft(), 120);
    EXPECT_NE(panel->countingTip().find(TimeTool::getTimeStr2(120)), std::string::npos);
    // A running start with 0 seconds shows zero and counts nothing.
    panel->setLeftTime(0, true);
    EXPECT_FALSE(panel->timerRunning());
    EXPECT_EQ(panel->secondsLeft(), 0);
    EXPECT_NE(panel->countingTip().find(TimeTool::getTimeStr2(0)), std::string::npos);
    // A locked grid's tooltip and tap.
    auto locked = panel->closedCells().back();
    testsupport::tapOn(*stage, *locked);
    ASSERT_TRUE(lastOpenData());
    EXPECT_EQ(lastOpenData()->index, 59);
    EXPECT_FALSE(lastOpenData()->isStart);
}

TEST_F(BagPanelTest, HighlightFollowsTapsButNotOnLockedItemsOrInSaleMode) {
    fill(48);
    dock();
    auto* chip = panel->findItemAt(1);
    auto* medkit = panel->findItemAt(3);
    ASSERT_TRUE(chip && medkit);
    testsupport::tapOn(*stage, *medkit);
    EXPECT_EQ(panel->highlight()->parent(), medkit);
    // The lock comes after a first tap that did move the highlight to this cell. When the later
    // tap leaves the highlight on the chip, the lock is therefore the cause.
    medkit->setLock(true);
    testsupport::tapOn(*stage, *chip);
    EXPECT_EQ(panel->highlight()->parent(), chip);
    testsupport::tapOn(*stage, *medkit);
    EXPECT_EQ(panel->highlight()->parent(), chip);
    rt::Facade::getInstance().send(EventConst::CHANGE_DRAG_STATUS, int32_t(2));
    // The medkit is unlocked again so that the drag status 2 sent above is the one thing left that
    // can hold back the highlight.
    medkit->setLock(false);
    testsupport::tapOn(*stage, *medkit);
    EXPECT_EQ(panel->highlight()->parent(), chip);
    // The lock notifications reach the cells of the shown page.
    rt::Facade::getInstance().send(EventConst::BACKPACK_LOCK_ITEM1, ItemLockChange{medkit->itemVo()->number, true});
    EXPECT_TRUE(medkit->isLock());
}

// ---- the bag-full list

class BagFullTest : public BagPanelTest {
protected:
    // An op 369 body of n medkits.
    static PacketBytes fullList(bool hold, int n) {
        // The count is one signed byte, so n must stay within 127. Each record is kind, config id,
        // instance (500, 501 and so on), stack, lock flag and a last 32-bit field, in the order
        // the reply is read.
        PacketBytes b;
        b.boolean(hold).i8(int8_t(n));
        for (int i = 0; i < n; ++i) b.i8(1).i32(110000001).i32(500 + i).i16(1).boolean(false).i32(-2);
        return b;
    }
    // A window without a uiConst is listed as "?", so it still counts towards the number of
    // windows shown.
    std::vector<std::string> shownSkins() const {
        std::vector<std::string> out;
        for (const auto& n : notes->named("SHOW_UI"))
            if (const auto* w = n->body(EventConst::SHOW_UI)) out.push_back(w->uiConst ? w->uiConst->skinName : "?");
        return out;
    }
};

TEST_F(BagFullTest, HeldDuringAFightThenShownWhenItEnds) {
    socket->feed(fullList(true, 3).frame(PacketConst::ITEM_FULL));
    EXPECT_TRUE(bag->fullFlag);
    EXPECT_EQ(bag->fullArr.size(), 3u);
    EXPECT_TRUE(shownSkins().empty());
    // Sent without a body, this notification stands for the end of the fight: the list comes from
    // fullArr, filled by the packet before. Clearing the flag here is what keeps a second one from
    // opening the windows again.
    rt::Facade::getInstance().sendWithoutBody(PacketConst::ITEM_FULL_R);
    EXPECT_FALSE(bag->fullFlag);
    EXPECT_EQ(shownSkins(), (std::vector<std::string>{"generakViewSkin", "getItemsViewSkin"}));
    // A second end of fight shows nothing more.
    rt::Facade::getInstance().sendWithoutBody(PacketConst::ITEM_FULL_R);
    EXPECT_EQ(shownSkins().size(), 2u);
    // A list without the hold flag shows at once and clears the flag.
    socket->feed(fullList(true, 1).frame(PacketConst::ITEM_FULL));
    socket->feed(fullList(false, 2).frame(PacketConst::ITEM_FULL));
    EXPECT_FALSE(bag->fullFlag);
    // Two windows from the first list and two from the unheld one make four. The held list in
    // between opened nothing of its own.
    EXPECT_EQ(shownSkins().size(), 4u);
}

TEST_F(BagFullTest, DialogPages) {
    auto dialog = std::make_shared<AccessItemMeidator>();
    rt::Facade::getInstance().registerMediator(dialog);
    dialog->initUI(rt::createSkin("backpackSwf", "getItemsViewSkin"));
    struct Case {
        int records, pages, firstPageCells;
        bool barShown;
    };
    // The dialog shows eight cells a page: 9 records give two pages, 8 fill exactly one, and 0
    // give no page at all. The page bar is visible for more than one page.
    for (const Case& c : {Case{9, 2, 8, true}, Case{8, 1, 8, false}, Case{0, 0, 0, false}}) {
        std::vector<ItemVoPtr> list;
        for (int i = 0; i < c.records; ++i) list.push_back(item(110000001, 1, 1, i));
        rt::Facade::getInstance().send(EventConst::ACCESSITEM_CHANGE, list);
        EXPECT_EQ(dialog->pageCount(), c.pages) << c.records;
        EXPECT_EQ(int(dialog->cells().size()), c.firstPageCells) << c.records;
        ASSERT_TRUE(dialog->pageBar());
        EXPECT_EQ(dialog->pageBar()->visible(), c.barShown) << c.records;
        if (c.pages == 2) {
            dialog->pageBar()->setCurrentPage(2);
            ASSERT_EQ(dialog->cells().size(), 1u);
            // Page 2 starts with the ninth record, list[8], while the cell's own index starts
            // again at 0 on every page.
            EXPECT_EQ(dialog->cells()[0]->itemVo(), list[8]);
            EXPECT_EQ(dialog->cells()[0]->index, 0);
        }
    }
    // OK takes the items (op 371); cancel closes the general board, no request.
    socket->clearWritten();
    // The index is read before the tap because the expected frame has to be built with the value
    // in force when the request is written. The other packet tests here do the same.
    const int index = BasePacket::spIndex;
    stage->addChild(dialog->viewComponent());
    testsupport::tapOn(*stage, *box(*dialog->viewContainer(), "okBtn"));
    EXPECT_EQ(socket->written(), request(371, PacketBytes(), index));
    socket->clearWritten();
    testsupport::tapOn(*stage, *box(*dialog->viewContainer(), "cancelBtn"));
    EXPECT_TRUE(socket->written().empty());
    // Both taps have happened by now, so a count of one also shows that OK did not send a HIDE_UI
    // of its own.
    ASSERT_EQ(notes->count("HIDE_UI"), 1u);
    EXPECT_EQ(*notes->first("HIDE_UI")->body(EventConst::HIDE_UI), "GeneralListInfoMediator");
}

// ---- the buy-grid dialog

class BuyGridTest : public BagPanelTest {
protected:
    void SetUp() override {
        BagPanelTest::SetUp();
        dialog = std::make_shared<OpenGridMediator>();
        rt::Facade::getInstance().registerMediator(dialog);
        dialog->initUI(rt::createSkin("backpackSwf", "openGridBoard"));
        // The dialog is placed on the stage by hand rather than through SHOW_UI, since the taps
        // and the leaving-the-stage check need it there.
        stage->addChild(dialog->viewComponent());
    }
    void open(int32_t index, int32_t left, bool running) {
        rt::Facade::getInstance().send(EventConst::OPEN_BOARD_DATA, OpenGridData{1, index, left, running});
    }
    std::shared_ptr<OpenGridMediator> dialog;
};

TEST_F(BuyGridTest, TotalsFromTheNextGridUpToTheTappedOne) {
    bag->setSize(20);
    // getGridData takes a number of grids and the dialog a grid index from 0. With 20 open, index
    // 20 goes with 21 and index 23 with 24, which is 24 - 20 = 4 grids to buy.
    const auto one = bag->getGridData(21);
    const auto four = bag->getGridData(24);
    ASSERT_EQ(four.length, 4);
    // The next grid: its own seconds left, its gold.
    open(20, 100, false);
    EXPECT_EQ(dialog->cost(), int32_t(one.totalGold));
    EXPECT_EQ(dialog->secondsShown(), 100);
    EXPECT_FALSE(dialog->counting());
    // Three past the next: four grids, the further times added.
    open(23, 100, true);
    EXPECT_EQ(dialog->cost(), int32_t(four.totalGold));
    EXPECT_EQ(dialog->secondsShown(), int32_t(four.totalTime) + 100);
    EXPECT_TRUE(dialog->counting());
    EXPECT_NE(html(*dialog->viewContainer(), "descText").find("4"), std::string::npos);
    run(3000);
    // Three seconds lower just the part that runs, from 100 to 97; the total time of the grids
    // stays as it was.
    EXPECT_EQ(dialog->secondsShown(), int32_t(four.totalTime) + 97);
    EXPECT_NE(text(*dialog->viewContainer(), "timeLabel").find(TimeTool::getTimeStr2(int32_t(four.totalTime) + 97)),
              std::string::npos);
    // Leaving the stage stops the countdown.
    stage->removeChild(dialog->viewComponent());
    EXPECT_FALSE(dialog->counting());
}

TEST_F(BuyGridTest, FeatureClosedLeavesTheTimeEmpty) {
    bag->setSize(20);
    // The string is set before open() sends the data, so the dialog already meets the closed
    // feature when it fills its texts. The price must not depend on it.
    guide->openStr = std::string(120, '0');
    open(21, 100, true);
    EXPECT_EQ(text(*dialog->viewContainer(), "timeLabel"), "");
    EXPECT_FALSE(dialog->counting());
    EXPECT_GT(dialog->cost(), 0);
    EXPECT_NE(text(*dialog->viewContainer(), "goldLabel").find(std::to_string(dialog->cost())), std::string::npos);
}

TEST_F(BuyGridTest, SureGoesThroughTheRechargeAlertThenTheReplyClosesAndRedraws) {
    // Page 1 holds grids 20 to 39, all closed with 20 open, so the redraw after the reply is
    // visible on the page being shown.
    fill(20);
    dock();
    page(1);
    open(23, 100, false);
    testsupport::tapOn(*stage, *box(*dialog->viewContainer(), "sureBtn"));
    ASSERT_EQ(notes->count("SHOW_RECHARGE_ALERT"), 1u);
    const auto* alert = notes->first("SHOW_RECHARGE_ALERT")->body(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_TRUE(alert && alert->action);
    EXPECT_EQ(alert->needed, dialog->cost());
    EXPECT_EQ(alert->message, InfoXmlUtild::getClientInfo(OpenGridMediator::TEXT_RECHARGE));
    EXPECT_EQ(notes->count("CONTAINER_ADDPOSITION_S"), 0u) << "nothing before the alert agrees";
    socket->clearWritten();
    const int index = BasePacket::spIndex;
    // The alert's action is called by hand in place of the player's consent. It sends container 1
    // and the tapped index 23; the reply below answers with the new size, 24.
    alert->action();
    EXPECT_EQ(socket->written(), request(311, PacketBytes().i8(1).i32(23), index));
    // The reply: the bag grows, the panel redraws its page, the dialog closes.
    notes->notes.clear();
    socket->feed(PacketBytes().i8(1).i32(24).frame(PacketConst::CONTAINER_ADDPOSITION));
    EXPECT_EQ(bag->bagSize(), 24);
    EXPECT_EQ(closed().front(), std::make_pair(24u, 1));
    ASSERT_EQ(notes->count("HIDE_UI"), 1u);
    EXPECT_EQ(*notes->first("HIDE_UI")->body(EventConst::HIDE_UI), "OpenBoardMediator");
    // Every grid open stops the panel's countdown; another container only closes.
    panel->setLeftTime(50, true);
    socket->feed(PacketBytes().i8(1).i32(180).frame(PacketConst::CONTAINER_ADDPOSITION));
    EXPECT_FALSE(panel->timerRunning());
    // Container 3 must leave the bag's size at 180 but still close the dialog. Counted since the
    // notes were cleared, the three replies give three HIDE_UI.
    socket->feed(PacketBytes().i8(3).i32(40).frame(PacketConst::CONTAINER_ADDPOSITION));
    EXPECT_EQ(bag->bagSize(), 180);
    EXPECT_EQ(notes->count("HIDE_UI"), 3u);
}

}  // namespace
}  // namespace itemstest
