// The mall board, the buy dialogs, the quick-buy prompt and the store board
// on their shipped skins in the client as far as the HUD: what shows, what
// a tap sends, and the dialogs' checks as one table.
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Mediator/Mall/MallBuyMediator.h"
#include "GameMvc/Mediator/Mall/MallMediator.h"
#include "GameMvc/Mediator/Mall/QuickBuyMediator.h"
#include "GameMvc/Mediator/Mall/StoreBuyMediator.h"
#include "GameMvc/Mediator/Mall/StoreMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "GameMvc/Proxy/Mall/StoreProxy.h"
#include "HudFixture.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/CursorsTool.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/Mall/MallItemView.h"
#include "view/Mall/StoreListCell.h"
#include "view/Tab/TabBar.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace hud {
namespace {

// Drives the mall and store boards through notes, taps and server replies, then checks what the
// views show, which notes went out and which requests were sent. The helpers open a board by
// sending SHOW_UI, let the clock run and look the mediator up again. Balances, bag size and the
// recorder are shared state that SetUp fills, so a test that needs other amounts writes them
// before the step that reads them. Both the recorder and the request list accumulate, so a test
// empties them just before the action whose output it compares.
class MallBoardsTest : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("backpackSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/backpackSwf.xml"));
        showHud();
        // The recorder joins after the HUD is up, so its counts do not include notes sent while
        // the HUD was being built. It hears just the names listed here; a test that counts another
        // note has to add it to this list.
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::MALL_ITEM_BUY.name, EventConst::Mall_Search.name,
                                     EventConst::MALL_ITEM_LIST_SHOW.name, EventConst::CHANGE_DRAG_STATUS.name,
                                     EventConst::SHOW_RECHARGE_ALERT.name, EventConst::BACKPACK_SHOW.name},
            "MallBoardsNotes");
        rt::Facade::getInstance().registerMediator(notes);
        // Known balances for every test: 800 gold, 300 ticket, 40 honour, 5000 army votes. Four
        // different amounts make a text bound to the wrong balance show up.
        valuesOf(*self()).gold = 800, valuesOf(*self()).ticket = 300, valuesOf(*self()).honour = 40,
        valuesOf(*self()).armyVotes = 5000;
        rt::find<BackpackProxy>()->setBagSize(20);
        // Takes and drops what the HUD start sent, so a test's first comparison holds its own
        // requests only.
        requests();
    }
    // The text a field shows for this html.
    static std::string plain(const std::string& html) {
        auto field = rt::make<rt::TextField>();
        field->setHtmlText(html);
        return field->text();
    }
    static std::shared_ptr<PlayerVO> self() { return rt::find<GeneralInfosProxy>()->selfGeneral(); }
    // Sends the tab inside the SHOW_UI wrapper; with -1 the board ends up on tab 0. EXPECT is used
    // because a gtest ASSERT cannot leave a function that returns a value, so callers must ASSERT
    // the returned pointer before using it.
    std::shared_ptr<MallMediator> openMall(int32_t tab = -1) {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MALLVIEW_CONST, EventConst::MALL_ITEM_LIST_SHOW, tab));
        advance(300);
        auto board = rt::find<MallMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    // Opens a store by id through the same SHOW_UI route, also when another store is already on
    // screen. It drops the pending requests before it returns, so a caller can compare the next
    // tap's requests directly, but cannot check here what opening sent.
    std::shared_ptr<StoreMediator> openStore(int32_t id, int32_t type = -1) {
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::STOREVIEW_CONST, EventConst::STORE_SHWO, StoreShowBody{id, type}));
        advance(300);
        auto board = rt::find<StoreMediator>();
        EXPECT_TRUE(board && board->isStage());
        requests();  // what opening the bag panel asks for
        return board;
    }
    // Flattens the rows left to right, top to bottom, so the order of goods is checked too. A cell
    // without data would appear as 0, which makes an unexpected empty cell fail the comparison.
    static std::vector<int32_t> goodsShown(const MallMediator& board) {
        std::vector<int32_t> out;
        for (const auto& row : board.rows())
            for (const auto& cell : row->cells()) out.push_back(cell->data() ? cell->data()->itemId : 0);
        return out;
    }
    // Finds a child of the skin by its instance name, for parts that the mediator has no member
    // for. Gives null when the view is no container or has no such child, so the name must match
    // the skin before the result is dereferenced.
    static std::shared_ptr<rt::DisplayObject> part(const rt::Mediator& m, const char* name) {
        auto* view = dynamic_cast<rt::DisplayObjectContainer*>(m.viewComponent().get());
        return view ? view->getChildByName(name) : nullptr;
    }
    // Builds goods around one fixed item so that currency and price are the only variables. With
    // costPrice left at 0 the cell draws no strike line, and rankState 2 is the state in which the
    // buy button shows.
    static MallItemVoPtr goods(int32_t currency, int32_t price, int32_t costPrice = 0) {
        auto g = std::make_shared<MallItemVo>();
        g->itemId = 110000001;
        g->item = ItemXmlUtil::createItemById(110000001, -1);
        g->currencyType = currency;
        g->price = price;
        g->costPrice = costPrice;
        g->typeStr = MallItemVo::currencyLabel(currency);
        g->rankState = 2;
        return g;
    }
    std::shared_ptr<NoteLog> notes;
};

TEST_F(MallBoardsTest, TheBoardOpensOnTheFirstTabWithBalancesAndTabs) {
    auto board = openMall();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->titleText(), ClientText::get(MallMediator::TITLE));
    ASSERT_TRUE(board->menuTabBar);
    EXPECT_EQ(board->menuTabBar->tabCount(), 4);
    EXPECT_EQ(board->menuTabBar->selectItem(), 0);
    // Three goods fill two rows of two, and the list has no trailing 0: the last row holds one
    // cell, not an empty second one.
    EXPECT_EQ(goodsShown(*board), (std::vector<int32_t>{130000001, 110000003, 110000001}));
    EXPECT_EQ(board->rows().size(), 2u) << "rows of two";
    EXPECT_EQ(board->jingtiaoText->text(), "800");
    EXPECT_EQ(board->liquanText->text(), "300");
    EXPECT_TRUE(board->honourText->visible());
    EXPECT_FALSE(board->xianliangLabel->visible());
    EXPECT_EQ(board->searchText->text(), ClientText::get(MallMediator::TEXT_PLACEHOLDER));
    EXPECT_EQ(board->searchText->maxChars(), MallMediator::SEARCH_CHARS);

    // A balance change while open rewrites the texts.
    valuesOf(*self()).gold = 123456;
    // The new gold is written straight into the values, so the note is what tells the open board
    // to read them again.
    send(EventConst::MONEY_CHANGE, self());
    EXPECT_EQ(board->jingtiaoText->text(), "123456");

    // Another tab lists it; the recharge button asks for the recharge board.
    tapAt(*board->menuTabBar->getBar(2));
    advance(50);
    EXPECT_EQ(rt::find<MallProxy>()->currentType, 8);
    tapAt(*board->redeemBtn);
    EXPECT_EQ(screens->count(EventConst::RECHARGE_EVENT), 1u);
}

// Covers both ways to ask for a list: by tab index, which moves the tab bar, and by mall type,
// which changes the listed type and leaves the selected tab alone.
TEST_F(MallBoardsTest, TabsByIndexTheLimitedTabAndBothListForms) {
    auto board = openMall(-1);
    ASSERT_TRUE(board);
    send(EventConst::MALL_LIST_SHOW_INDEX, 3);
    advance(50);
    EXPECT_EQ(board->menuTabBar->selectItem(), 3);
    EXPECT_TRUE(board->xianliangLabel->visible());
    EXPECT_FALSE(board->honourText->visible());
    EXPECT_FALSE(board->honourView->visible());
    // Cleared so that the count below covers the repeated request alone. Index 3 is already
    // selected, so the listing cannot depend on the selection changing.
    notes->clear();
    send(EventConst::MALL_LIST_SHOW_INDEX, 3);
    EXPECT_EQ(notes->count(EventConst::MALL_ITEM_LIST_SHOW), 1u) << "the selected tab is listed again";
    // The four tabs have indexes 0 to 3, so 9 has to be ignored and the selection stays at 3.
    send(EventConst::MALL_LIST_SHOW_INDEX, 9);
    EXPECT_EQ(board->menuTabBar->selectItem(), 3) << "no such tab";

    // The type form lists the honour goods without touching the tabs.
    send(EventConst::MALL_ITEM_LIST_SHOW, MallTypeList{8, false});
    // Type 8 is also what a tap on tab 2 lists, yet the bar stays on 3: the current type and the
    // selected tab can differ.
    EXPECT_EQ(rt::find<MallProxy>()->currentType, 8);
    EXPECT_TRUE(board->honourText->visible());
    EXPECT_EQ(board->menuTabBar->selectItem(), 3);
}

TEST_F(MallBoardsTest, SearchWithoutItsFirstSpaceAndBackToTheTab) {
    // One leading space is dropped and the rest is kept. A lone space therefore becomes the empty
    // text, which the board treats as the end of a search and not as a search for nothing.
    EXPECT_EQ(MallMediator::searchTextOf(" 急救"), "急救");
    EXPECT_EQ(MallMediator::searchTextOf(" "), "");
    auto board = openMall(1);
    ASSERT_TRUE(board);
    send(EventConst::MALL_LIST_SHOW_INDEX, 1);
    advance(50);
    // Setting the text from code is followed by a CHANGE event dispatched by hand, standing in for
    // a user's typing, because the board reacts to the event.
    auto type = [&](const std::string& text) {
        board->searchText->setText(text);
        rt::Event change(rt::Event::CHANGE);
        board->searchText->dispatchEvent(change);
    };
    type(" 医疗");
    EXPECT_EQ(notes->bodies(EventConst::Mall_Search).back(), "医疗");
    EXPECT_EQ(goodsShown(*board), (std::vector<int32_t>{110000002}));
    EXPECT_EQ(board->menuTabBar->selectItem(), 1) << "a search keeps the tab";
    notes->clear();
    type(" ");
    // Ending the search sends the ordinary list request with the selected index 1, and the board
    // goes from the single match back to all 8 goods of that tab.
    ASSERT_EQ(notes->count(EventConst::MALL_ITEM_LIST_SHOW), 1u);
    EXPECT_EQ(std::get<int32_t>(*notes->last(EventConst::MALL_ITEM_LIST_SHOW)), 1);
    EXPECT_EQ(goodsShown(*board).size(), 8u);
}

TEST_F(MallBoardsTest, GoodsCellLooks) {
    auto made = rt::make<MallItemView>();
    MallItemView& cell = *made;
    auto sale = goods(3, 100, 120);
    sale->isSale = 1;
    cell.setData(sale);
    EXPECT_TRUE(cell.saleLabel->visible());
    // The label is the cost price divided by the price with two decimals: 120 / 100 gives 1.20.
    EXPECT_EQ(cell.saleLabel->text(), "1.20");
    EXPECT_TRUE(cell.henxian->visible());
    EXPECT_DOUBLE_EQ(cell.henxian->width(), cell.discountPriceText->textWidth() * 0.7);
    EXPECT_EQ(MallItemView::saleText(120, 0), "-") << "a price of 0 divides nothing";

    struct Price {
        int32_t price;
        std::string shown;
    };
    // Prices from 10000 are shortened to whole units of 10000 marked w, and the remainder is cut:
    // 12345 becomes 1w, while 9999 is still written out. The cell was showing a sale before, so
    // this also checks that the strike line and sale label are taken away again.
    for (const auto& p : {Price{12345, "1w"}, Price{9999, "9999"}}) {
        cell.setData(goods(3, p.price));
        EXPECT_EQ(cell.priceText->text(), p.shown) << p.price;
        EXPECT_FALSE(cell.henxian->visible());
        EXPECT_FALSE(cell.saleLabel->visible());
    }

    auto soldOut = goods(3, 40);
    // No units left marks the goods as sold out, which shows as filters on both the button and the
    // item. The same cell then gets goods that can be bought, and both filters must be gone, since
    // a cell is reused for other goods.
    soldOut->item->limitedParameter = 0;
    cell.setData(soldOut);
    EXPECT_FALSE(cell.okBtn->filters().empty()) << "disabled";
    EXPECT_FALSE(cell.itemCell()->filters().empty()) << "greyed";
    cell.setData(goods(3, 40));
    EXPECT_TRUE(cell.okBtn->filters().empty());
    EXPECT_TRUE(cell.itemCell()->filters().empty());

    auto locked = goods(4, 40);
    locked->rankState = 1;
    locked->rankDesc = "rank";
    cell.setData(locked);
    EXPECT_FALSE(cell.okBtn->visible());
    EXPECT_TRUE(cell.rankDescTxt->visible());
    // The same object is changed and passed again, so setData must redraw even when the pointer
    // has not changed.
    locked->rankState = 2;
    cell.setData(locked);
    EXPECT_TRUE(cell.okBtn->visible());
    EXPECT_FALSE(cell.rankDescTxt->visible());
}

TEST_F(MallBoardsTest, BuyingFromTheBoardThroughTheDialog) {
    auto board = openMall();
    ASSERT_TRUE(board);
    std::shared_ptr<MallItemView> kit;
    for (const auto& row : board->rows())
        for (const auto& cell : row->cells())
            if (cell->data()->itemId == 110000001) kit = cell;
    ASSERT_TRUE(kit);
    tapAt(*kit->okBtn);
    advance(300);
    auto dialog = rt::find<MallBuyMediator>();
    ASSERT_TRUE(dialog && dialog->isStage());
    EXPECT_TRUE(dialog->shownOnce);
    EXPECT_EQ(dialog->count(), 1);
    tapAt(*part(*dialog, "upBtn"));
    EXPECT_EQ(dialog->count(), 2);
    requests();
    tapAt(*dialog->buyBtn);
    // Expected request for a purchase in the mall: origin 1, the item id, the count of 2 from the
    // dialog, then -1 and currency 3. Count-limited goods send other values in the same places, as
    // the last request of the next test shows.
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0144, Fields().byte(1).intv(110000001).intv(2).byte(-1).byte(3)}}));
    EXPECT_FALSE(dialog->isStage());
}

TEST_F(MallBoardsTest, BuyDialogChecksBalanceRoomAndCurrency) {
    auto board = openMall();
    ASSERT_TRUE(board);
    send(EventConst::MALL_ITEM_BUY, goods(3, 20));
    advance(300);
    auto dialog = rt::find<MallBuyMediator>();
    ASSERT_TRUE(dialog && dialog->isStage());
    // One row of the check table. Each is run with goods at 20 a unit, so 2 units cost 40 and fit
    // a balance of 50, while 3 units cost 60 and do not.
    struct Case {
        int32_t currency, balance, count, bagSize;
        bool enabled;
        uint32_t message;  // 0: none
        uint32_t colour;
    };
    const Case cases[] = {
        {3, 50, 2, 20, true, 0, MallBuyMediator::GREEN},
        {3, 50, 3, 20, false, MallBuyMediator::TEXT_NO_GOLD, MallBuyMediator::RED},
        {1, 50, 3, 20, false, MallBuyMediator::TEXT_NO_GOLD, MallBuyMediator::RED},  // votes compare with gold
        {2, 50, 3, 20, false, MallBuyMediator::TEXT_NO_TICKET, MallBuyMediator::RED},
        {4, 50, 3, 20, false, MallBuyMediator::TEXT_NO_HONOUR, MallBuyMediator::RED},
        {3, 500, 5, 0, false, MallDialogMediator::TEXT_NO_ROOM, MallBuyMediator::GREEN},
    };
    for (const auto& c : cases) {
        // All three balances go to zero before one is set, so a check that reads the wrong one
        // fails. Army votes keep their 5000 from SetUp, so the row with currency 1 is refused only
        // because its 60 is held against the 50 gold.
        valuesOf(*self()).gold = valuesOf(*self()).ticket = valuesOf(*self()).honour = 0;
        if (c.currency == 2) valuesOf(*self()).ticket = c.balance;
        else if (c.currency == 4) valuesOf(*self()).honour = c.balance;
        else valuesOf(*self()).gold = c.balance;
        rt::find<BackpackProxy>()->setBagSize(c.bagSize);
        // The goods come before the count, because change picks an opening count of its own that
        // would overwrite one set earlier.
        dialog->change(goods(c.currency, 20), self());
        dialog->setCount(c.count);
        EXPECT_EQ(dialog->buyEnabled(), c.enabled) << c.currency << " x" << c.count;
        EXPECT_EQ(dialog->messageText->visible(), c.message != 0);
        if (c.message == MallDialogMediator::TEXT_NO_ROOM) {
            EXPECT_EQ(dialog->messageText->text(), plain(StringTool::replace(ClientText::get(c.message), "{p}", "0")));
        } else {
            if (c.message) {
                EXPECT_EQ(dialog->messageText->text(), plain(ClientText::get(c.message)));
            }
            EXPECT_EQ(dialog->balanceText->textColor(), c.colour);
        }
    }
    dialog->setCount(0);
    EXPECT_EQ(dialog->count(), 1) << "below 1 becomes 1";
    EXPECT_EQ(dialog->numTxt->text(), "1");

    // A count-limited goods opens at its units left and sends its goods id.
    rt::find<BackpackProxy>()->setBagSize(20);
    valuesOf(*self()).gold = 800;
    auto limited = goods(3, 40);
    limited->Id = 901;
    limited->item->limitedType = 0;
    limited->item->limitedParameter = 6;
    dialog->change(limited, self());
    EXPECT_EQ(dialog->count(), 6);
    requests();
    dialog->buy();
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0144, Fields().byte(1).intv(901).intv(6).byte(0).byte(3)}}));
}

TEST_F(MallBoardsTest, QuickBuyEnablesByGoldAndCallsBackOnce) {
    int calls = 0;
    bool flag = false;
    // The callback captures the two locals by reference and the body is sent three times, so both
    // must outlive every use of the prompt. Counting the calls tells a second call apart from a
    // repeated true.
    QuickBuyBody body{"升级", 3, ItemXmlUtil::createItemById(120000001, -1), [&](bool f) { ++calls, flag = f; }, {}};
    valuesOf(*self()).gold = 25;
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ITEMQUICKBUY_CONST, EventConst::ITEM_QUICK_BUY, body));
    advance(300);
    auto prompt = rt::find<QuickBuyMediator>();
    ASSERT_TRUE(prompt && prompt->isStage());
    requests();
    EXPECT_FALSE(prompt->okEnabled()) << "3 x 10 gold against 25";
    EXPECT_NE(prompt->msgText->text().find("30"), std::string::npos) << prompt->msgText->text();
    // Calls ok directly, past the disabled button: the handler itself must refuse while the gold
    // is short.
    prompt->ok();
    EXPECT_EQ(calls, 0);
    valuesOf(*self()).gold = 30;
    // Sending the body again makes the prompt work out the price against the new balance; 30 gold
    // exactly covers 3 x 10, so an equal amount is enough.
    send(EventConst::ITEM_QUICK_BUY, body);
    EXPECT_TRUE(prompt->okEnabled());
    tapAt(*prompt->okBtn);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(flag);
    prompt->ok();
    EXPECT_EQ(calls, 1) << "once";
    EXPECT_TRUE(requests().empty()) << "the prompt sends nothing";

    // No gold goods for the item: no price, OK stays off.
    body.item = ItemXmlUtil::createItemById(210000008, -1);
    send(EventConst::ITEM_QUICK_BUY, body);
    EXPECT_FALSE(prompt->okEnabled());
}

TEST_F(MallBoardsTest, TheRefreshTabBuysAtOneTapAndTheTabsFollowTheStore) {
    PacketBytes refresh;
    // The reply is a record count, then for each record an item id, the units, a further number
    // and a bought flag, and at the end two numbers that the board shows as 07:05. The second
    // record has its flag set, so its row shows the bought mark in place of the button.
    refresh.i32(3);
    refresh.i32(110000001).i32(3).i32(100).boolean(false);
    refresh.i32(110000002).i32(1).i32(800).boolean(true);
    refresh.i32(120000001).i32(10).i32(500).boolean(false);
    refresh.i32(7).i32(5);
    // Fed before the store opens, so the refresh data is already there when the board first draws.
    reply(0x01EA, refresh.bytes());
    auto board = openStore(1);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->titleText(), "军需处");
    EXPECT_EQ(board->currentState(), std::make_optional(std::make_pair(1, 1)));
    EXPECT_TRUE(notes->count(EventConst::BACKPACK_SHOW) >= 1u);
    const auto rows = board->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->priceText->text(), "99") << "33 x 3";
    EXPECT_TRUE(rows[0]->buyBtn->visible());
    EXPECT_FALSE(rows[1]->buyBtn->visible());
    EXPECT_TRUE(rows[1]->hasBuyLogo->visible());
    EXPECT_NE(board->timeLabel->text().find("07:05"), std::string::npos);
    EXPECT_TRUE(board->allSaleBtn->visible());
    EXPECT_FALSE(board->recycleTip_txt->visible());

    tapAt(*rows[0]->buyBtn);
    // The request leaves on the tap itself with origin 3 and the record's 3 units; no dialog comes
    // between. The purchase in store 2 below uses origin 0 instead.
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0144, Fields().byte(3).intv(110000001).intv(3).byte(1)}}));

    // Op 491 redraws the refresh tab.
    reply(0x01EB, PacketBytes().i32(110000001).boolean(true).bytes());
    EXPECT_FALSE(board->rows()[0]->buyBtn->visible());

    // Another tab of the same store keeps the tab bar.
    auto first = board->tabs()->getBar(0);
    tapAt(*board->tabs()->getBar(1));
    advance(50);
    EXPECT_EQ(board->currentState(), std::make_optional(std::make_pair(1, 2)));
    EXPECT_EQ(board->rows().size(), 2u);
    EXPECT_EQ(board->tabs()->getBar(0), first);

    // Another store rebuilds it; its buy goes through the dialog (origin 0).
    openStore(2);
    EXPECT_NE(board->tabs()->getBar(0), first);
    EXPECT_FALSE(board->allSaleBtn->visible());
    EXPECT_FALSE(board->timeMC->visible());
    ASSERT_FALSE(board->rows().empty());
    tapAt(*board->rows()[0]->buyBtn);
    advance(300);
    auto dialog = rt::find<StoreBuyMediator>();
    ASSERT_TRUE(dialog && dialog->isStage());
    EXPECT_EQ(dialog->count(), 1);
    requests();
    tapAt(*dialog->buyBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0144, Fields().byte(0).intv(210000001).intv(1).byte(1)}}));
    // Op 491 while store 2 shows leaves it on screen.
    reply(0x01EB, PacketBytes().i32(120000001).boolean(true).bytes());
    EXPECT_EQ(board->currentState(), std::make_optional(std::make_pair(2, 3)));
}

TEST_F(MallBoardsTest, StoreDialogChecksVotesHonourAndRoom) {
    auto board = openStore(2);
    ASSERT_TRUE(board);
    auto item = ItemXmlUtil::createItemById(120000001, -1);
    // The price is per unit: 10 units at 50 votes cost 500, well inside the 5000 from SetUp.
    item->sellType = 1, item->junpiaoPrice = 50, item->currentStack = 10;
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::STOREBUYCONST, EventConst::STORE_ITEM_BUY, item));
    advance(300);
    auto dialog = rt::find<StoreBuyMediator>();
    ASSERT_TRUE(dialog && dialog->isStage());
    EXPECT_EQ(dialog->count(), 10) << "opens at the goods' units";
    EXPECT_TRUE(dialog->buyEnabled());
    // One vote short of the 500 needed. The count is then set to the same 10, so setCount has to
    // repeat its checks even when the number does not change.
    valuesOf(*self()).armyVotes = 499;
    dialog->setCount(10);
    EXPECT_FALSE(dialog->buyEnabled());
    EXPECT_EQ(dialog->messageText->text(), plain(ClientText::get(StoreBuyMediator::TEXT_NO_VOTES)));
    // Votes are restored first so that the missing room is the only thing left to refuse the 5
    // units.
    valuesOf(*self()).armyVotes = 5000;
    rt::find<BackpackProxy>()->setBagSize(0);
    dialog->setCount(5);
    EXPECT_FALSE(dialog->buyEnabled()) << "no room";
    rt::find<BackpackProxy>()->setBagSize(20);
    dialog->setCount(0);
    EXPECT_EQ(dialog->count(), 1);
    EXPECT_TRUE(dialog->buyEnabled());
}

// Sell mode changes three things together: the board's status, the cursor and the drag status. A
// tap on the refresh button must undo all three even when the refresh cannot be paid for.
TEST_F(MallBoardsTest, SellModeAndThePaidRefresh) {
    auto board = openStore(1);
    ASSERT_TRUE(board);
    notes->clear();
    tapAt(*board->saleBtn);
    EXPECT_EQ(board->status(), StoreMediator::SELLING);
    EXPECT_TRUE(CursorsTool::cursor());
    EXPECT_EQ(notes->bodies(EventConst::CHANGE_DRAG_STATUS), (std::vector<int32_t>{2}));
    // One less than the 5 gold a refresh costs, so the tap must lead to the recharge alert, which
    // carries the price of 5, and not to a request.
    valuesOf(*self()).gold = 4;
    requests();
    tapAt(*board->allSaleBtn);
    EXPECT_EQ(board->status(), StoreMediator::NORMAL) << "the refresh ends sell mode";
    EXPECT_FALSE(CursorsTool::cursor());
    // The list still holds the 2 from entering sell mode, as the recorder was not cleared in
    // between; the 1 after it marks the return to normal.
    EXPECT_EQ(notes->bodies(EventConst::CHANGE_DRAG_STATUS), (std::vector<int32_t>{2, 1}));
    ASSERT_EQ(notes->count(EventConst::SHOW_RECHARGE_ALERT), 1u);
    EXPECT_EQ(notes->last(EventConst::SHOW_RECHARGE_ALERT)->needed, 5);
    EXPECT_TRUE(requests().empty()) << "4 gold: nothing sent";
}

}  // namespace
}  // namespace hud
