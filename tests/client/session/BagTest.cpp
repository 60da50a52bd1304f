// The bag: the queries of its state on small fixtures, its packets through
// the dispatch with the notifications they send and what they hand to the
// bag panel (a recording stand-in), the equipment packets, the lock command
// and the item requests byte for byte.
#include "SessionFixture.h"

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/Command/Item/Net/BagReplies.h"
#include "GameMvc/Command/Item/Net/EquipmentReplies.h"
#include "GameMvc/Command/Item/Net/ItemRequests.h"
#include "GameMvc/Command/Item/Net/R_ItemEffectCmd.h"
#include "GameMvc/Command/LoadBarCommand/QueueLoadCommand.h"
#include "GameMvc/Command/equip/BackpackLockItemCmd.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Item/DepotProxy.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralVO.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/text/TextField.h"
#include "view/Item/ItemView.h"
#include "view/loadBar/LoadBarRequest.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace session;

namespace {

using Bytes = std::vector<uint8_t>;

// An item record with its header: byte kind 1, int config id, the body.
PacketBytes itemRecord(int32_t id, int32_t number, int16_t stack, int32_t secondsLeft = -2) {
    // The grid is not part of the record. The init list puts it after each record as an i16, while
    // the add packet puts a container byte before it. The default of -2 seconds makes a stack that
    // counts as owned without a deadline.
    PacketBytes b;
    b.i8(1).i32(id).i32(number).i16(stack).boolean(false).i32(secondsLeft);
    return b;
}

// An equipment record without holes.
PacketBytes equipRecord(int32_t id, int32_t number) {
    PacketBytes b;
    // Up to the countdown this matches an item record except for the kind byte, 2 instead of 1;
    // the equipment's own fields follow.
    b.i8(2).i32(id).i32(number).i16(1).boolean(false).i32(-2).i8(0);
    b.i32(2).i32(5).i32(30).i32(1).i32(12).boolean(false).i32(8);
    return b;
}

// The id names the sort of item and number the single record, so two stacks of one item share an
// id and differ in number. The index is the grid, counted from 0 across all pages.
ItemVoPtr held(int32_t id, int32_t number, int32_t stack, int32_t index, int32_t maxStack = 99) {
    auto item = std::make_shared<ItemVo>();
    item->id = id;
    item->number = number;
    item->currentStack = stack;
    item->maxStack = maxStack;
    item->index = index;
    item->containerType = ContainerType::BACKPACK;
    return item;
}

// The bag panel once built: what the packets hand it.
class PanelLog : public BackpackMediator {
public:
    PanelLog() { initUI(rt::make<rt::Sprite>()); }
    // Each override writes a line of text in place of the panel's work, so a test can compare the
    // whole sequence of calls, including its order.
    void setGridIndex(int32_t grids) override { calls.push_back("grids " + std::to_string(grids)); }
    void setCurrentPage(int32_t page) override { calls.push_back("page " + std::to_string(page)); }
    void addItem(const ItemVoPtr& item, int32_t effect) override {
        calls.push_back("add " + std::to_string(item->index) + " effect " + std::to_string(effect));
    }
    void removeItemAt(int32_t grid) override { calls.push_back("remove " + std::to_string(grid)); }
    // Whatever grid is asked for, the same cell comes back, so a label that a packet writes can be
    // read from `cell` afterwards.
    ItemView* findItemAt(int32_t grid) override {
        calls.push_back("cell " + std::to_string(grid));
        return cell.get();
    }
    void highlightTab(int32_t tab) override { calls.push_back("tab " + std::to_string(tab)); }
    std::vector<std::string> calls;
    std::shared_ptr<ItemView> cell = rt::make<ItemView>();
};

// Collects the items the lock command passes on for worn pieces.
class GeneralBoardLog : public GeneralListInfoMediator {
public:
    void lockItemView(const ItemVoPtr& item) override { locked.push_back(item); }
    std::vector<ItemVoPtr> locked;
};

// Gives each test a new registered proxy and the commands around it. Server packets enter through
// receive, where the R_ commands change the proxy, send notes and call the panel. The S_ commands
// work the other way: a note sent through the facade becomes a request, which requests() returns.
class Bag : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        auto& f = GameFacade::getInstance();
        bag = std::make_shared<BackpackProxy>();
        f.registerProxy(bag);
        f.registerCommand<R_BagInitCmd>(PacketConst::BAG_INIT_R);
        f.registerCommand<R_ItemAddCmd>(PacketConst::ITEM_ADD_R);
        f.registerCommand<R_ItemRemoveCmd>(PacketConst::ITEM_REMOVE_R);
        f.registerCommand<R_ItemUpdateCmd>(PacketConst::ITEM_UPDATE_R);
        f.registerCommand<R_ItemPackupCmd>(PacketConst::ITEM_PACKUP_R);
        f.registerCommand<R_ItemMoveCmd>(PacketConst::ITEM_MOVE_R);
        f.registerCommand<R_SaleAllRubbishEqCmd>(PacketConst::SALE_ALL_RUBBISH_EQ_R);
        f.registerCommand<R_EquipmentAddCmd>(PacketConst::EQUIPMENT_ADD_R);
        f.registerCommand<R_EquipmentRemoveCmd>(PacketConst::EQUIPMENT_REMOVE_R);
        f.registerCommand<R_ItemEffectCmd>(PacketConst::ITEM_USE_R);
        f.registerCommand<S_ItemMoveCmd>(PacketConst::ITEM_MOVE_S);
        f.registerCommand<S_ItemUseCmd>(PacketConst::ITEM_USE_S);
        f.registerCommand<S_ItemSplitCmd>(PacketConst::ITEM_SPLIT_S);
        f.registerCommand<S_ItemSaleCmd>(PacketConst::ITEM_SALE_S);
        f.registerCommand<S_ItemRemoveCmd>(PacketConst::ITEM_REMOVE_S);
        f.registerCommand<S_ItemPackupCmd>(PacketConst::ITEM_PACKUP_S);
        f.registerCommand<S_SaleAllRubbishCmd>(PacketConst::SALE_ALL_RUBBISH_EQ_S);
        f.registerCommand<BackpackLockItemCmd>(EventConst::BACKPACK_LOCK_ITEM_CMD);
        f.registerCommand<QueueLoadCommand>(LoadBarNotes::QUEUE_LOAD);
        // Only the notes listed here are recorded. A test that expects no note of some other name
        // would pass without proving anything, so a new name has to be added here first.
        notes = record({EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, EventConst::MAIN_MENU_MSGPROMPT_CHANGE,
                        EventConst::BACKPACK_PAGE_ITEMS_GET, EventConst::GENERAL_EQUIPINFO_CHANGE,
                        EventConst::GENERAL_EQUIPINFO_REMOVE, EventConst::BACKPACK_LOCK_ITEM1,
                        EventConst::LOADBAR_VISIBLE});
    }
    void TearDown() override {
        // The settings are shared by all tests in the process, so a limit left behind by one test
        // would cap the bags of the next.
        rt::Settings::get().set("bag.maxGrids", "");
        SessionFixture::TearDown();
    }
    // A bag of `size` grids holding these records (straight into the proxy).
    void fill(int32_t size, const std::vector<ItemVoPtr>& records) {
        bag->setBagSize(size);
        for (const auto& r : records) bag->addItem(r);
    }
    // Op 307 with these (config id, number, stack, grid) entries.
    void bagInit(int32_t size, const std::vector<std::array<int32_t, 4>>& entries) {
        PacketBytes b;
        // The size and number of entries come first, then each record with its grid.
        b.i32(size).i16(int16_t(entries.size()));
        for (const auto& e : entries) b.append(itemRecord(e[0], e[1], int16_t(e[2]))).i16(int16_t(e[3]));
        receive(PacketConst::BAG_INIT, b);
    }
    // The count notifications so far as "id count kind", and clears the log.
    std::vector<std::string> counts() {
        std::vector<std::string> out;
        for (const auto* n : notes->named(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
            const auto* c = n->body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE);
            out.push_back(std::to_string(c->item->id) + " " + std::to_string(c->count) + " " + std::to_string(c->kind));
        }
        // This clears every recorded note, not just the counts, so badge() has to be read before
        // counts() in the same step. Pointers taken from named() are no longer valid afterwards.
        notes->notes.clear();
        return out;
    }
    // The last badge sent for the bag button: its count, or none.
    std::optional<int32_t> badge() const {
        // The count is -1 for a full bag and 0 for one with a free grid. With no note sent the
        // result is empty, which equals neither, so a missing note fails a check for 0.
        auto sent = notes->named(EventConst::MAIN_MENU_MSGPROMPT_CHANGE);
        if (sent.empty()) return std::nullopt;
        const auto* b = sent.back()->body(EventConst::MAIN_MENU_MSGPROMPT_CHANGE);
        EXPECT_EQ(b->name, "backBtn");
        return b->count;
    }
    std::vector<Bytes> sentBodies(uint32_t op) {
        std::vector<Bytes> out;
        // requests() hands over its log and starts a new one, so a second call sees only what was
        // sent in between. Requests with other ops that are read here are lost to the test.
        for (const auto& r : requests())
            if (r.op == op) out.push_back(r.body);
        return out;
    }
    std::shared_ptr<PanelLog> panel() {
        // Tests that skip this call run the same packets with no panel registered.
        auto p = std::make_shared<PanelLog>();
        GameFacade::getInstance().registerMediator(p);
        return p;
    }

    std::shared_ptr<BackpackProxy> bag;
    std::shared_ptr<Recorder> notes;
};

// ------------------------------------------------------------------ state

TEST_F(Bag, OwnedCountsLeaveOutStacksWithoutAValidExpiry) {
    struct Case {
        int64_t countdown;
        bool counted;
    };
    // Only -2 and a moment still ahead on the timer count; -1, 0 and -7 do not, so a test for
    // "negative" would be wrong. The stacks are 1 to 5, which leaves 1 + 2 = 3 owned.
    const Case cases[] = {{-2, true}, {rt::getTimer() + 5000, true}, {-1, false}, {0, false}, {-7, false}};
    std::vector<ItemVoPtr> records;
    int32_t expected = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto r = held(700, int32_t(i), int32_t(i + 1), int32_t(i));
        r->countdownTime = cases[i].countdown;
        records.push_back(r);
        if (cases[i].counted) expected += r->currentStack;
    }
    fill(20, records);
    EXPECT_EQ(bag->getItemCountById(700), expected);
    EXPECT_EQ(bag->getItemById(700).size(), std::size(cases)) << "expired stacks are still held";
    // 15 empty grids give 1485 and the five stacks lack 495 - 15 = 480, together 1965. Room
    // therefore ignores expiry while the owned count respects it.
    EXPECT_EQ(bag->getGridSizeByItem(*records[0], 0), 15 * 99 + 5 * 99 - (1 + 2 + 3 + 4 + 5)) << "and still take room";
}

TEST_F(Bag, RoomForAnItem) {
    auto asked = held(700, 0, 1, 0, 10);
    struct Case {
        const char* what;
        int32_t size;
        std::vector<ItemVoPtr> held;
        int32_t room;
        int32_t enoughFor;  // the largest count checkItemIsSplit accepts
    };
    // The room is the limit for each empty grid plus what each stack of the same id lacks. With a
    // limit of 10: 3 x 10 = 30; 10 + (10 - 4) = 16; 10 + 0 for another item; 10 + (10 - 15) = 5,
    // as an overfull stack counts negatively.
    const std::vector<Case> cases = {
        {"empty grids, at the asked item's limit", 3, {}, 30, 30},
        {"a stack of the same id lacks 6", 2, {held(700, 1, 4, 0, 10)}, 16, 16},
        {"another item's grid gives nothing", 2, {held(800, 1, 1, 0)}, 10, 10},
        {"a stack above its limit lowers the room", 2, {held(700, 1, 15, 0, 10)}, 5, 5},
        {"no grids", 0, {}, 0, -1},
    };
    for (const Case& c : cases) {
        // This proxy is not registered with the facade. That is enough for direct queries, but
        // packets would still go to the one from SetUp.
        bag = std::make_shared<BackpackProxy>();
        fill(c.size, c.held);
        EXPECT_EQ(bag->getGridSizeByItem(*asked, 1), c.room) << c.what;
        // The -1 marks a bag that accepts no count. Without grids even -1 is refused, whereas one
        // empty grid is enough for a count of 0.
        EXPECT_EQ(bag->checkItemIsSplit(*asked, c.enoughFor), c.enoughFor >= 0) << c.what;
        // One more than the room has to fail, which makes the limit exact.
        EXPECT_FALSE(bag->checkItemIsSplit(*asked, c.room + 1)) << c.what;
    }
    bag = std::make_shared<BackpackProxy>();
    fill(1, {});
    EXPECT_TRUE(bag->checkItemIsSplit(*asked, 0)) << "a count of 0 fits any bag with a grid";
}

TEST_F(Bag, PagesMarkTheirClosedGrids) {
    // Pages hold 20 grids, so the 40 open ones fill pages 0 and 1, and grid 21 is the second cell
    // of page 1.
    fill(40, {held(1, 1, 1, 0), held(2, 2, 1, 21)});
    auto page = bag->getCurrentItems();
    ASSERT_EQ(page.size(), 20u);
    EXPECT_TRUE(page[0].item);
    EXPECT_FALSE(page[1].item || page[1].closedState) << "an open, empty grid";
    bag->currentPage = 1;
    page = bag->getCurrentItems();
    EXPECT_EQ(page[1].item->index, 21);
    EXPECT_FALSE(page[19].closedState);
    bag->currentPage = 2;
    page = bag->getCurrentItems();
    // Grid 40 is the first past the open ones and the one cell here with state 1; the closed grids
    // after it carry 0.
    EXPECT_EQ(page[0], (PageCell{40, nullptr, 1})) << "the next grid to open";
    for (size_t k = 1; k < 20; ++k) EXPECT_EQ(page[k], (PageCell{int32_t(40 + k), nullptr, 0}));
    // Page 8 starts at 8 x 20 = 160. The next grid to open is not on it, so no cell has state 1.
    bag->currentPage = 8;
    page = bag->getCurrentItems();
    for (size_t k = 0; k < 20; ++k) EXPECT_EQ(page[k], (PageCell{int32_t(160 + k), nullptr, 0}));
    EXPECT_TRUE(bag->isCurrentPath(160));
    // The last page covers grids 160 to 179, and 180 would begin a tenth.
    EXPECT_FALSE(bag->isCurrentPath(180));
    EXPECT_EQ(bag->getTitle().size(), 9u);
    EXPECT_EQ(bag->getTitle()[0], "第一页");
}

TEST_F(Bag, PackingUpRebuildsTheGridsInTheListedOrder) {
    auto a = held(1, 11, 5, 0), b = held(2, 12, 5, 3), c = held(3, 13, 5, 4);
    // c lies in grid 4, past the open grids 0 to 3, and packing up still finds it by its number.
    fill(4, {a, b, c});
    // An entry is a record number and its new stack, and its position in the list is the grid: 13
    // goes to 0, 11 to 1 and 12 to 3, while 999 leaves 2 empty. The bag's size ends the list after
    // four entries, so b gets 2 and not 7.
    bag->packup({{13, 9}, {11, 6}, {999, 1}, {12, 2}, {12, 7}, {11, 1}});  // longer than the bag
    ASSERT_EQ(bag->items().size(), 4u);
    EXPECT_EQ(bag->items()[0], c);
    EXPECT_EQ(c->currentStack, 9);
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(bag->items()[1], a);
    EXPECT_FALSE(bag->items()[2]) << "a number the bag does not hold";
    EXPECT_EQ(bag->items()[3], b);
    EXPECT_EQ(b->currentStack, 2) << "the surplus entries are ignored";
    // The list states the whole bag: whatever it does not name is gone, even with grids to spare.
    bag->packup({{11, 1}});
    EXPECT_EQ(bag->findItemByNumber(12), nullptr) << "unlisted records leave";
}

TEST_F(Bag, ALowerSizeKeepsItsRecordsButOnlyOpenGridsAreRoom) {
    auto high = held(5, 55, 3, 9);
    fill(10, {high});
    bag->setBagSize(4);
    EXPECT_EQ(bag->items().size(), 10u) << "the grids are kept";
    EXPECT_EQ(bag->getItemCountById(5), 3) << "still owned";
    // Four open grids at 10 each. Counting the closed ones as well would give 90, for nine empty
    // grids.
    EXPECT_EQ(bag->getGridSizeByItem(*held(7, 0, 1, 0, 10), 1), 40) << "four open grids";
    for (int32_t i = 0; i < 4; ++i) bag->addItem(held(6, 60 + i, 1, i));
    // isFull also sends the badge note, and that is what the next check reads. Grids 4 to 8 are
    // empty but closed, so they do not count as free.
    bag->isFull();
    EXPECT_EQ(badge(), -1) << "full although closed grids above the size are empty";
    // A record in a closed grid is still shown, so the player does not lose sight of it.
    EXPECT_EQ(bag->getCurrentItems()[9].item, high);
}

TEST_F(Bag, GridTotalsOfTheOpeningTable) {
    fill(20, {});
    // Grid ids 21 to 24 of the shipped table: time 600, 1200, 1800, 2400
    // (each less 1), reward exp:armyVotes 100:50 ..., gold 2, 4, 6, 8.
    EXPECT_EQ(bag->getGridData(21), (GridTotals{0, 50, 100, 2, 1})) << "the next grid's time is left out";
    // The totals run over grids 21 to 24. The second and third fields add up armyVotes and exp,
    // then come gold, 2 + 4 + 6 + 8 = 20, and the number of grids. Grid 21's own 599 is missing
    // from the time.
    EXPECT_EQ(bag->getGridData(24), (GridTotals{1199 + 1799 + 2399, 50 + 100 + 150 + 200, 1000, 20, 4}));
    // The table's ids count from 1, so 20 is the last open grid and nothing is left to add up.
    EXPECT_EQ(bag->getGridData(20), GridTotals{});
}

TEST_F(Bag, TypeListsAndTheEquipmentShowTypes) {
    auto strengthen = std::make_shared<EquipVo>(), resolve = std::make_shared<EquipVo>();
    strengthen->strengthEnabled = true, strengthen->index = 0;
    resolve->resolveEnabled = true, resolve->index = 1;
    auto chip = held(9, 9, 1, 2);
    chip->type = 28;
    fill(3, {strengthen, resolve, chip});
    EXPECT_EQ(bag->getItemsByType(28).size(), 1u);
    // The two pieces match type 1 without having it set here: it comes with a new EquipVo.
    EXPECT_EQ(bag->getItemsByTypes({1, 28}).size(), 3u);
    struct Case {
        int32_t showType;
        size_t pieces;
    };
    // The show type narrows the equipment alone, hence the + 1 for the chip in each case. Type 1
    // lets both pieces through, 2 and 3 one each, and 4 none.
    for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{3, 1}, Case{4, 0}})
        EXPECT_EQ(bag->getItemsByTypes1({1, 28}, c.showType).size(), c.pieces + 1) << c.showType;
}

TEST_F(Bag, TheGridsAreBoundedBySetting) {
    rt::Settings::get().set("bag.maxGrids", "30");
    // The size is cut before the grids are made; otherwise the list would grow to a million
    // entries. The cut leaves a trace line naming the setting.
    bag->setBagSize(1000000);
    EXPECT_EQ(bag->bagSize(), 30);
    EXPECT_EQ(bag->items().size(), 30u);
    // Grids run from 0 to 29, so 30 is the first one past the limit.
    EXPECT_FALSE(bag->addItem(held(1, 1, 1, 30)));
    EXPECT_TRUE(trace.contains("bag.maxGrids"));
}

TEST_F(Bag, SmallRequestsOfTheProxy) {
    bag->sendItemFullSelected();
    bag->split(3, 2, 120000002);
    auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].op, uint32_t(PacketConst::ITEM_FULL_SELECTED));
    EXPECT_TRUE(sent[0].body.empty());
    // This op differs from ITEM_SPLIT, which S_ItemSplitCmd sends. Its body has no container byte
    // and ends in a 32-bit id.
    EXPECT_EQ(sent[1].op, uint32_t(PacketConst::ITEM_SPLIT2));
    EXPECT_EQ(sent[1].body, PacketBytes().i16(3).i16(2).i32(120000002).bytes());
}

// ---------------------------------------------------------------- packets

TEST_F(Bag, InitFillsTheBagAndSetsTheBadge) {
    auto shown = panel();
    // The records take grids 0 and 2, so grid 1 stays empty and the bag is not full.
    bagInit(3, {{{110000001, 501, 5, 0}}, {{120000001, 502, 20, 2}}});
    EXPECT_EQ(bag->bagSize(), 3);
    ASSERT_TRUE(bag->findItemByIndex(2));
    EXPECT_EQ(bag->findItemByIndex(2)->number, 502);
    EXPECT_EQ(bag->findItemByIndex(2)->containerType, ContainerType::BACKPACK);
    EXPECT_EQ(bag->messageStr, "背包已满,请整理背包");
    EXPECT_EQ(bag->getItemCountById(110000001), 5);
    EXPECT_EQ(badge(), 0) << "one grid is empty";
    // The grid count reaches the panel before the page is drawn.
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"grids 3", "page 0"}));

    // A second bag replaces the first; a full one shows the badge.
    bagInit(1, {{{120000001, 502, 20, 0}}});
    EXPECT_EQ(bag->getItemCountById(110000001), 0);
    EXPECT_EQ(badge(), -1);
    const auto* full =
        notes->named(EventConst::MAIN_MENU_MSGPROMPT_CHANGE).back()->body(EventConst::MAIN_MENU_MSGPROMPT_CHANGE);
    EXPECT_EQ(full->message, bag->messageStr);
    EXPECT_EQ(full->board, &GameConst::GENERALLISTINFO_CONST);
}

TEST_F(Bag, InitReadsPastUnknownIdsAndStopsAtAnUnmeasurableRecord) {
    PacketBytes b;
    b.i32(20).i16(4);
    b.append(itemRecord(110000001, 1, 1)).i16(0);
    // The kind byte decides a record's length, not the id, so an unknown id can be passed over and
    // the record after it still reads correctly.
    b.append(itemRecord(987654, 2, 1)).i16(1);  // no such item: read past
    b.append(itemRecord(120000001, 3, 1)).i16(2);
    PacketBytes lost;
    // Kind 9 has no known layout, so its end cannot be found and reading stops there. The records
    // before it are kept.
    lost.i8(9).i32(110000001).i32(4).i16(1).boolean(false).i32(-2);  // an unknown kind
    b.append(lost).i16(3);
    receive(PacketConst::BAG_INIT, b);
    EXPECT_EQ(bag->bagSize(), 20);
    EXPECT_TRUE(bag->findItemByNumber(1));
    EXPECT_FALSE(bag->findItemByIndex(1));
    EXPECT_TRUE(bag->findItemByNumber(3));
    EXPECT_FALSE(bag->findItemByNumber(4));

    // A body that ends early changes nothing.
    PacketBytes cut;
    // Two entries are announced, but the second is only its kind byte. Neither the size 40 nor the
    // complete first record is taken over: a body has to be read to its end before the bag
    // changes.
    cut.i32(40).i16(2).append(itemRecord(110000001, 9, 1)).i16(0).i8(1);
    receive(PacketConst::BAG_INIT, cut);
    EXPECT_EQ(bag->bagSize(), 20);
    EXPECT_FALSE(bag->findItemByNumber(9));
}

TEST_F(Bag, AddRemoveAndUpdateTellTheCountsAndThePanel) {
    fill(2, {held(110000001, 1, 5, 0)});
    auto shown = panel();
    PacketBytes add = itemRecord(110000001, 2, 3);
    // After the record come the container, the grid and the effect shown in the cell.
    add.i8(1).i16(1).i8(2);
    receive(PacketConst::ITEM_ADD, add);
    // Grid 0 holds 5 of 99, yet the bag is full: the badge looks for empty grids, not for room in
    // stacks.
    EXPECT_EQ(badge(), -1) << "both grids hold items";
    // The count is the new total over the whole bag, 5 + 3 = 8, not the amount added. The last
    // figure is the kind of change: 1 for added, 2 for removed, 3 for updated.
    EXPECT_EQ(counts(), (std::vector<std::string>{"110000001 8 1"}));
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"add 1 effect 2", "tab 0"}));
    shown->calls.clear();

    // The 9 replaces the stack of 5 rather than adding to it, so the total is 9 + 3 = 12. The
    // panel only looks the cell up and rewrites its label.
    receive(PacketConst::ITEM_UPDATE, PacketBytes().i8(1).i16(0).i16(9).i8(0));
    EXPECT_EQ(counts(), (std::vector<std::string>{"110000001 12 3"}));
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"cell 0"}));
    EXPECT_EQ(shown->cell->stackLabel()->text(), "9");

    receive(PacketConst::ITEM_REMOVE, PacketBytes().i8(1).i16(0));
    EXPECT_EQ(badge(), 0) << "a grid is free again";
    EXPECT_EQ(counts(), (std::vector<std::string>{"110000001 3 2"}));

    // Other containers, empty grids and worn pieces change nothing.
    shown->calls.clear();
    // Grid 1 of the bag does hold an item, so the container byte 2 alone keeps it in place; the
    // last check of this test confirms that it is still there.
    receive(PacketConst::ITEM_REMOVE, PacketBytes().i8(2).i16(1));
    receive(PacketConst::ITEM_REMOVE, PacketBytes().i8(1).i16(0));
    receive(PacketConst::ITEM_UPDATE, PacketBytes().i8(1).i16(0).i16(9).i8(0));
    PacketBytes worn = equipRecord(210000001, 9);
    worn.i8(2).i16(0).i8(0);
    receive(PacketConst::ITEM_ADD, worn);
    EXPECT_TRUE(counts().empty());
    EXPECT_TRUE(shown->calls.empty());
    EXPECT_TRUE(bag->findItemByIndex(1));
}

TEST_F(Bag, RemovingFromAFullBagClearsTheBadgeWhateverPageShows) {
    std::vector<ItemVoPtr> full;
    for (int32_t i = 0; i < 40; ++i) full.push_back(held(120000001, 100 + i, 1, i));
    fill(40, full);
    bag->currentPage = 0;
    // Grid 33 is on page 1 while page 0 is shown, so the badge cannot depend on the shown cells.
    receive(PacketConst::ITEM_REMOVE, PacketBytes().i8(1).i16(33));
    EXPECT_EQ(badge(), 0);
}

TEST_F(Bag, MovesBetweenPagesTouchOnlyTheShownCells) {
    auto a = held(1, 1, 1, 3), b = held(2, 2, 1, 25);
    fill(40, {a});
    auto shown = panel();
    // Grid 25 is on page 1, so with page 0 shown the panel only clears cell 3. The move back only
    // fills it, with effect -1 where an added item brings its own.
    receive(PacketConst::ITEM_MOVE, PacketBytes().i8(1).i16(3).i16(25));
    EXPECT_EQ(a->index, 25);
    EXPECT_EQ(bag->findItemByIndex(25), a);
    EXPECT_FALSE(bag->findItemByIndex(3));
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"remove 3"}));
    shown->calls.clear();
    receive(PacketConst::ITEM_MOVE, PacketBytes().i8(1).i16(25).i16(3));
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"add 3 effect -1"}));

    bag->addItem(b);
    shown->calls.clear();
    receive(PacketConst::ITEM_MOVE, PacketBytes().i8(1).i16(3).i16(25));  // a swap
    EXPECT_EQ(bag->findItemByIndex(3), b);
    EXPECT_EQ(b->index, 3);
    // The swap brings b into the shown cell, which is cleared before it is filled again.
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"remove 3", "add 3 effect -1"}));
    EXPECT_TRUE(counts().empty()) << "moves change no counts";
    receive(PacketConst::ITEM_MOVE, PacketBytes().i8(1).i16(7).i16(8));  // an empty grid: nothing
    EXPECT_EQ(bag->findItemByIndex(3), b);
}

TEST_F(Bag, PackupAndTheRubbishSale) {
    fill(4, {held(1, 11, 5, 0), held(2, 12, 5, 2), held(3, 13, 5, 3)});
    bag->currentPage = 0;
    // Container, number of entries, then a record number and stack for each. Record 12 is not
    // listed and leaves the bag, but packing up sends no counts for it.
    receive(PacketConst::ITEM_PACKUP, PacketBytes().i8(1).i16(2).i32(13).i16(4).i32(11).i16(5));
    EXPECT_EQ(bag->findItemByIndex(0)->number, 13);
    EXPECT_FALSE(bag->findItemByNumber(12));
    auto pages = notes->named(EventConst::BACKPACK_PAGE_ITEMS_GET);
    ASSERT_EQ(pages.size(), 1u);
    // The note carries the page to redraw, not its items.
    EXPECT_EQ(*pages[0]->body(EventConst::BACKPACK_PAGE_ITEMS_GET), 0);
    EXPECT_TRUE(counts().empty());

    // The first 3 is the number of grids, and the grids are 0, 3 and 1. After packing up, grid 0
    // holds item 3 and grid 1 item 1; grid 3 is empty and gives no note.
    receive(PacketConst::SALE_ALL_RUBBISH_EQ, PacketBytes().i16(3).i16(0).i16(3).i16(1));
    EXPECT_EQ(counts(), (std::vector<std::string>{"3 0 2", "1 0 2"}));
    EXPECT_FALSE(bag->findItemByIndex(0));
}

TEST_F(Bag, EquipmentComesAndGoesOnTheRightGeneral) {
    auto general = std::make_shared<GeneralVO>();
    general->id = 1001;
    generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{general});
    PacketBytes worn;
    // The -1 stands where a bag grid would be and says that the full record follows. The 1 before
    // the general's id selects the team generals, and the 1 after the -1 is the place on the
    // general, kept as the piece's index.
    worn.i8(1).i32(1001).i16(-1).i8(1).append(equipRecord(210000001, 601));
    receive(PacketConst::EQUIPMENT_ADD, worn);
    ASSERT_EQ(general->equips.size(), 1u);
    EXPECT_EQ(general->equips[0]->number, 601);
    EXPECT_EQ(general->equips[0]->index, 1);
    EXPECT_EQ(general->equips[0]->containerType, ContainerType::GENERAL);
    auto changed = notes->named(EventConst::GENERAL_EQUIPINFO_CHANGE);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->body(EventConst::GENERAL_EQUIPINFO_CHANGE)->generalId, 1001);

    // From the bag: the same record lies in both until the server removes it.
    auto piece = ItemXmlUtil::createItemById(210000003, 2);
    ASSERT_TRUE(piece);
    piece->index = 4;
    fill(10, {piece});
    // With grid 4 named, no record follows, and the general takes the bag's own object. Until the
    // removal arrives, a change made through one holder shows in the other.
    receive(PacketConst::EQUIPMENT_ADD, PacketBytes().i8(1).i32(1001).i16(4).i8(2));
    ASSERT_EQ(general->equips.size(), 2u);
    EXPECT_EQ(general->equips[1], piece);
    EXPECT_EQ(bag->findItemByIndex(4), piece);

    // Unknown generals, hometown generals (none registered) and grids
    // without equipment change nothing.
    notes->notes.clear();
    receive(PacketConst::EQUIPMENT_ADD, PacketBytes().i8(1).i32(77).i16(4).i8(2));
    receive(PacketConst::EQUIPMENT_ADD, PacketBytes().i8(2).i32(1001).i16(4).i8(2));
    // The general is known, but grid 5 of the bag is empty. The two packets before it fail on the
    // general instead.
    receive(PacketConst::EQUIPMENT_ADD, PacketBytes().i8(1).i32(1001).i16(5).i8(2));
    EXPECT_EQ(general->equips.size(), 2u);
    EXPECT_TRUE(notes->named(EventConst::GENERAL_EQUIPINFO_CHANGE).empty());

    receive(PacketConst::EQUIPMENT_REMOVE, PacketBytes().i8(1).i32(1001).i16(1));
    auto removed = notes->named(EventConst::GENERAL_EQUIPINFO_REMOVE);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]->body(EventConst::GENERAL_EQUIPINFO_REMOVE)->item->number, 601);
    EXPECT_EQ(general->equips.size(), 1u);
    // The note goes out even when the place is empty, but without an item, so its receivers have
    // to check for null.
    receive(PacketConst::EQUIPMENT_REMOVE, PacketBytes().i8(1).i32(1001).i16(1));  // nothing worn there
    EXPECT_FALSE(
        notes->named(EventConst::GENERAL_EQUIPINFO_REMOVE).back()->body(EventConst::GENERAL_EQUIPINFO_REMOVE)->item);

    // The worn pieces are bounded, and a piece is worn once.
    rt::Settings::get().set("general.maxEquips", "2");
    // Every piece made here names place 3. A record is replaced by its number and not by its
    // place: 602 sent twice stays one piece, while 603 counts as a new one and meets the limit.
    const auto pieceOf = [](int32_t number) {
        PacketBytes b;
        b.i8(1).i32(1001).i16(-1).i8(3).append(equipRecord(210000005, number));
        return b;
    };
    // The general still wears the piece from the bag, so 602 is the second and last one allowed.
    receive(PacketConst::EQUIPMENT_ADD, pieceOf(602));
    receive(PacketConst::EQUIPMENT_ADD, pieceOf(602));
    EXPECT_EQ(general->equips.size(), 2u) << "the same piece again replaces its record";
    EXPECT_FALSE(trace.contains("general.maxEquips"));
    receive(PacketConst::EQUIPMENT_ADD, pieceOf(603));
    EXPECT_EQ(general->equips.size(), 2u);
    EXPECT_TRUE(trace.contains("general.maxEquips"));
    // TearDown resets bag.maxGrids alone, so this limit has to be taken back here.
    rt::Settings::get().set("general.maxEquips", "");
}

TEST_F(Bag, AUsedItemLoadsItsEffectBehindTheBar) {
    receive(PacketConst::ITEM_USE, PacketBytes().i32(110000001));
    // The library's name is itemEffect_ followed by the item's effect number. Nothing can be
    // loaded here, so the trace of the missing library is the proof that it was asked for.
    EXPECT_TRUE(trace.contains("itemEffect_1")) << "the loader list of this fixture has no effect libraries";
    receive(PacketConst::ITEM_USE, PacketBytes().i32(120000001));  // no effect: library itemEffect_0
    EXPECT_TRUE(trace.contains("itemEffect_0"));
}

TEST_F(Bag, LocksByContainer) {
    auto kept = held(1, 11, 1, 25);
    fill(40, {kept});
    auto board = std::make_shared<GeneralBoardLog>();
    GameFacade::getInstance().registerMediator(board);
    auto send = [](const ItemVoPtr& item, bool locked, const std::string& reason) {
        GameFacade::getInstance().send(EventConst::BACKPACK_LOCK_ITEM_CMD, ItemLockRequest{item, locked, reason});
    };

    auto asked = held(1, 11, 1, 25);  // a copy, as the workshops hold them
    send(asked, true, "锻造中");
    EXPECT_EQ(asked->lockTip, "锻造中");
    // The lock goes onto the bag's own record and not just the copy that was passed in, since the
    // bag is drawn from its own records.
    EXPECT_TRUE(kept->isLock);
    EXPECT_TRUE(notes->named(EventConst::BACKPACK_LOCK_ITEM1).empty()) << "grid 25 is not on the shown page";
    // Page 1 covers grids 20 to 39, so the shown page now includes grid 25. Exactly one note
    // follows: the lock made while page 0 was shown is not sent later.
    bag->currentPage = 1;
    send(asked, false, "");
    auto told = notes->named(EventConst::BACKPACK_LOCK_ITEM1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(*told[0]->body(EventConst::BACKPACK_LOCK_ITEM1), (ItemLockChange{11, false}));

    auto worn = held(210000001, 601, 1, 1);
    worn->containerType = ContainerType::GENERAL;
    send(worn, true, "锻造中");
    // For a worn piece the passed object itself is locked and also handed to the general board.
    EXPECT_TRUE(worn->isLock);
    ASSERT_EQ(board->locked.size(), 1u);
    auto elsewhere = held(1, 99, 1, 0);
    elsewhere->containerType = ContainerType::MALL;
    send(elsewhere, true, "x");
    // The tip is set whatever the container, while the lock needs a container that the command
    // handles.
    EXPECT_EQ(elsewhere->lockTip, "x");
    EXPECT_FALSE(elsewhere->isLock);
}

// --------------------------------------------------------------- requests

TEST_F(Bag, MoveRequestsByteForByte) {
    fill(40, {});
    // With page 1 shown, a destination in the bag counts from the page's first grid, 20, while the
    // source is already a grid of the whole bag.
    bag->currentPage = 1;
    auto& f = GameFacade::getInstance();
    struct Case {
        const char* what;
        ItemMoveRequest move;
        std::optional<Bytes> body;  // none: not sent
    };
    auto move = [](int32_t from, int32_t fromPos, int32_t to, int32_t toPos) {
        ItemMoveRequest m;
        m.sourceContainerType = from, m.sourcePos = fromPos, m.destContainerType = to, m.destPos = toPos;
        return m;
    };
    ItemMoveRequest wear = move(1, 22, 2, 1);
    wear.gid = 1001;
    ItemMoveRequest off = move(2, 1, 1, 0);
    off.gid = -1;
    ItemMoveRequest inlay = move(1, 22, 7, 0);
    inlay.equipId = 601;
    ItemMoveRequest back = move(9, 0, 1, 3);
    back.equipId = 601;
    // Place 4 becomes grid 24 and place 19 becomes 39, but source 21 stays 21. A general id adds a
    // byte 1 and the id, and -1 adds nothing. Moves into or out of an inlay end with the id of the
    // equipment.
    const Case cases[] = {
        {"within the shown page", move(1, 21, 1, 4), PacketBytes().i8(1).i16(21).i8(1).i16(24).bytes()},
        {"onto the last open grid", move(1, 21, 1, 19), PacketBytes().i8(1).i16(21).i8(1).i16(39).bytes()},
        {"into the depot (none kept: its first page)", move(1, 21, 3, 2),
         PacketBytes().i8(1).i16(21).i8(3).i16(2).bytes()},
        {"to wear a piece", wear, PacketBytes().i8(1).i16(22).i8(2).i16(1).i8(1).i32(1001).bytes()},
        {"a negative general id", off, PacketBytes().i8(2).i16(1).i8(1).i16(20).bytes()},
        {"into an inlay", inlay, PacketBytes().i8(1).i16(22).i8(7).i16(0).i32(601).bytes()},
        {"from an inlay into the bag", back, PacketBytes().i8(9).i16(0).i8(1).i16(23).i32(601).bytes()},
    };
    for (const Case& c : cases) {
        f.send(PacketConst::ITEM_MOVE_S, c.move);
        auto sent = sentBodies(PacketConst::ITEM_MOVE);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0], *c.body) << c.what;
    }
    // Place 0 of page 2 is grid 40, and 39 is the last open one, so the same move that was sent
    // from page 1 is now held back.
    bag->currentPage = 2;  // its first grid is the next to open
    f.send(PacketConst::ITEM_MOVE_S, off);
    EXPECT_TRUE(sentBodies(PacketConst::ITEM_MOVE).empty()) << "nothing goes to a closed grid";
}

TEST_F(Bag, OtherItemRequestsByteForByte) {
    auto& f = GameFacade::getInstance();
    f.send(PacketConst::ITEM_USE_S, ItemUseRequest{3, 2});
    f.send(PacketConst::ITEM_SPLIT_S, ItemSplitRequest{1, 4, 5});
    f.send(PacketConst::ITEM_SALE_S, ItemSaleRequest{6, 7});
    f.send(PacketConst::ITEM_REMOVE_S, ItemRemoveRequest{1, 8});
    f.send(PacketConst::ITEM_PACKUP_S, 1);
    f.send(PacketConst::SALE_ALL_RUBBISH_EQ_S);
    auto sent = requests();
    ASSERT_EQ(sent.size(), 6u);
    // Containers take one byte, grids and counts two. Use and sale carry no container byte, and
    // the rubbish sale has no body.
    const std::pair<uint32_t, Bytes> expected[] = {
        {PacketConst::ITEM_USE, PacketBytes().i16(3).i16(2).bytes()},
        {PacketConst::ITEM_SPLIT, PacketBytes().i8(1).i16(4).i16(5).bytes()},
        {PacketConst::ITEM_SALE, PacketBytes().i16(6).i16(7).bytes()},
        {PacketConst::ITEM_REMOVE, PacketBytes().i8(1).i16(8).bytes()},
        {PacketConst::ITEM_PACKUP, PacketBytes().i8(1).bytes()},
        {PacketConst::SALE_ALL_RUBBISH_EQ, Bytes{}},
    };
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].op, expected[i].first) << i;
        EXPECT_EQ(sent[i].body, expected[i].second) << i;
    }
}

TEST_F(Bag, TheDepotPagesByItsOwnGrids) {
    DepotProxy depot;
    // This is the number of cells on a page, 30 against the bag's 20.
    EXPECT_EQ(depot.pageCount(), 30);
    depot.setSize(45);
    // 45 grids fill only a page and a half, yet there are six pages.
    EXPECT_EQ(depot.pageNum(), 6);
    depot.currentPage = 1;
    // Page 1 starts at grid 30, so cell 15 is grid 45, the first past the open grids 0 to 44 and
    // thus the next to open.
    EXPECT_EQ(depot.getCurrentItems()[15], (PageCell{45, nullptr, 1}));
}

}  // namespace
