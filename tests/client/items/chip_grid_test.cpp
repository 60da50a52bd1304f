// The chip grid in a stand-in host tab, the drag router's routes and the
// chip merge exchange (op 1028) both ways.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/Command/Item/Net/Chip/ChipCompound.h"
#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"
#include "GameMvc/Mediator/Item/ItemDragMediator.h"
#include "ItemsFixture.h"
#include "view/Item/ChipHole.h"
#include "view/Item/ChipItemView.h"
#include "view/layout/GridView.h"

namespace itemstest {
namespace {

// An equipment chip hole as the workshop would register it.
class TestHole : public rt::Sprite, public ChipHole {
public:
    // The router asks for the hole's state through the ChipHole interface, so a test sets open and
    // chip directly before a drop to choose the case it wants.
    bool open = true;
    ItemVoPtr chip;
    bool holeOpen() const override { return open; }
    ItemVoPtr holeChip() const override { return chip; }
    // The fixed 2, 7001 and 1001 come back in the op 349 request that HoleRoutes expects; changing
    // one here means changing that request too.
    int32_t holePosition() const override { return 2; }
    int32_t equipmentNumber() const override { return 7001; }
    int32_t generalId() const override { return 1001; }
};

// Runs the chip grid together with the real drag router. Drops are made with pointer events on the
// stage, and the result is read from the written bytes, the recorded notifications and the cells.
class ChipGridTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<S_ChipCompoundCmd>(PacketConst::CHIP_COMPOUND_S);
        f.registerCommand<R_ChipCompoundCmd>(PacketConst::CHIP_COMPOUND_R);
        // The router is registered before the grid is built, so the grid's entry as a drop target
        // reaches it.
        router = std::make_shared<ItemDragMediator>();
        f.registerMediator(router);
        grid = std::make_shared<ChipSynethesisMediator>();
        f.registerMediator(grid);
        // This second grid is registered but never given options or a parent. It is there to show
        // that a grid that is not built adds no drop target to the router.
        f.registerMediator(std::make_shared<ChipSynethesisMediator>(ChipSynethesisMediator::NAME_EQUIP));
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{"SHOW_ALERT", "CHIP_MOVE", "CHIP_INFO_CHANGE", "CHIP_LOCK", "MOUNT_CHIP_ACTION_S",
                                     "ITEM_DRAG_M"},
            "ChipNotes");
        f.registerMediator(notes);
        bag = rt::find<BackpackProxy>();
        bag->setSize(48);
        // Chips in grids 2, 5 and 9 of the bag, a medkit in grid 3.
        a = chip(310000101, 2, 11), b = chip(310000101, 5, 12), c = chip(310000102, 9, 13);
        bag->addItem(item(110000001, 1, 1, 3));
        host = rt::make<rt::Sprite>();
        for (const char* name : {"allBtn", "arrangeBtn"}) {
            auto button = rt::make<rt::Sprite>();
            button->setName(name);
            // The rectangle gives the button an area that a tap can hit; a bare sprite would have
            // none.
            button->graphics().beginFill(0x445522);
            button->graphics().drawRect(0, 0, 80, 24);
            // Both names start with "a", so the second letter has to decide: allBtn goes to x 0
            // and arrangeBtn to x 100, which keeps the two 80 wide buttons from overlapping.
            button->setPosition(name[0] == 'a' && name[1] == 'l' ? 0 : 100, 330);
            host->addChild(button);
        }
        stage->addChild(host);
        ChipGridOptions options;
        // The buttons are already children of host at this point, because the grid takes them from
        // this view.
        options.chipView = host;
        grid->init(options);
        grid->setParent(host, 40, 10);
    }
    void TearDown() override {
        notes.reset(), grid.reset(), router.reset();
        ItemsFixture::TearDown();
    }
    // Puts a record into the bag and leaves the grid alone. A test that adds a chip later has to
    // send the item count change or tap arrangeBtn before it looks for a cell.
    ChipItemVoPtr chip(int32_t id, int32_t index, int32_t number) {
        auto record = item<ChipItemVo>(id, 3, 1, index);
        record->number = number;
        bag->addItem(record);
        return record;
    }
    // Gives null for an empty place as well as for a cell of another type. The pointer does not
    // own the cell, so ask again after a refill instead of keeping it.
    ItemView* cellAt(int place) const { return dynamic_cast<ItemView*>(grid->gridView()->findItemAt(place).get()); }
    // Four places to a row, 58 wide, with the same gap in both directions. With a gap of 20, place
    // 6 is column 2 in row 1, so its centre is at (2 * 78 + 29, 78 + 29) = (185, 107) before the
    // change to stage coordinates, which also takes in any scrolling.
    rt::Point centre(int place) const {
        const double pitch = 58 + grid->options().hInterval;
        return grid->gridView()->localToGlobal({(place % 4) * pitch + 29, (place / 4) * pitch + 29});
    }
    void drag(rt::Point from, rt::Point to) {
        stage->pointerDown(from.x, from.y);
        // The small first move starts the drag before the pointer jumps to its goal. It also makes
        // drag(centre(0), centre(0)) a real drop of a cell onto itself and not a tap.
        stage->pointerMove(from.x + 5, from.y + 5);
        stage->pointerMove(to.x, to.y);
        stage->pointerUp(to.x, to.y);
    }
    std::vector<uint8_t> frame(const PacketBytes& body, int index) const { return request(1028, body, index); }

    std::shared_ptr<ItemDragMediator> router;
    std::shared_ptr<ChipSynethesisMediator> grid;
    std::shared_ptr<testsupport::NoteRecorder> notes;
    std::shared_ptr<BackpackProxy> bag;
    std::shared_ptr<rt::Sprite> host;
    ChipItemVoPtr a, b, c;
};

TEST_F(ChipGridTest, ListsTheBagsChipsInBagOrderWithCode15) {
    ASSERT_EQ(grid->gridView()->getItems().size(), 3u);
    for (int place = 0; place < 3; ++place) {
        ASSERT_TRUE(cellAt(place));
        EXPECT_EQ(cellAt(place)->containerType, 15);
        EXPECT_TRUE(dynamic_cast<ChipItemView*>(cellAt(place)));
    }
    // The places follow the order of the bag's grids: a from grid 2 comes first and c from grid 9
    // last, with the medkit in grid 3 left out.
    EXPECT_EQ(cellAt(0)->itemVo(), a);
    EXPECT_EQ(cellAt(2)->itemVo(), c);
    EXPECT_EQ(grid->getChipVoByIndex(1), b);
    EXPECT_EQ(grid->getItemViewByPropId(310000102)->itemVo(), c);
    ASSERT_EQ(router->targets().size(), 1u) << "the workshop's grid is not built";
    EXPECT_EQ(router->codeOf(grid->gridView().get()), 15);
    // The host's buttons carry their texts; merge all asks op 1028 action 4.
    socket->clearWritten();
    const int index = BasePacket::spIndex;
    testsupport::tapOn(*stage, *host->getChildByName("allBtn"));
    // Action 4 stands alone in the body, with no chip number after it.
    EXPECT_EQ(socket->written(), frame(PacketBytes().i16(4), index));
    // A locked chip shows its badge on every refill.
    b->isLockChip = true;
    testsupport::tapOn(*stage, *host->getChildByName("arrangeBtn"));
    EXPECT_TRUE(dynamic_cast<ChipItemView*>(cellAt(1))->isChipLock());
    EXPECT_TRUE(cellAt(1)->lockBadge());
    EXPECT_DOUBLE_EQ(cellAt(1)->lockBadge()->x(), 6);
}

TEST_F(ChipGridTest, BagChangesFollowWithoutARefill) {
    // A chip leaves: its place empties; a new chip takes the first free place.
    rt::Facade::getInstance().send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{b, 0, 2});
    EXPECT_FALSE(cellAt(1));
    auto d = chip(310000201, 20, 14);
    rt::Facade::getInstance().send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{d, 1, 1});
    ASSERT_TRUE(cellAt(1));
    // The new chip lies in bag grid 20, behind c in grid 9, yet it lands in place 1 because that
    // one is free. Bag order returns with the next refill.
    EXPECT_EQ(cellAt(1)->itemVo(), d);
    // Stack changes and other items change nothing.
    rt::Facade::getInstance().send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{d, 1, 3});
    rt::Facade::getInstance().send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE,
                                   ItemCountChange{bag->findItemByIndex(3), 1, 1});
    EXPECT_EQ(grid->gridView()->getItems().size(), 3u);
    // The lock cancel clears lock mode.
    grid->lockStatus = true;
    rt::Facade::getInstance().send(EventConst::CHIP_LOCK_CANCEL);
    EXPECT_FALSE(grid->lockStatus);
}

TEST_F(ChipGridTest, PlaceUnderThePointer) {
    const auto& view = *grid->gridView();
    struct Case {
        double x, y;
        int place;
    };
    // Pitch 78 (58 + 20): a point in a gap belongs to the cell left of it or above it.
    // The arithmetic as the router does it, on a fresh drop per case.
    for (const Case& k : {Case{1, 1, 0}, Case{77, 10, 0}, Case{78, 10, 1}, Case{10, 78, 4}, Case{170, 160, 10}}) {
        // An earlier case may have moved the chip out of place 2, where every drag here starts;
        // the refill puts it back.
        grid->refill();
        socket->clearWritten();
        notes->notes.clear();
        drag(centre(2), view.localToGlobal({k.x, k.y}));
        // Places 0 and 1 hold chips, so a drop there asks for a merge and sends no CHIP_MOVE. For
        // those two the written packet is the sign that a cell was hit.
        if (k.place == 0 || k.place == 1) {
            EXPECT_EQ(notes->count("CHIP_MOVE"), 0u) << k.x << "," << k.y << " lands on a chip";
            EXPECT_FALSE(socket->written().empty()) << k.x << "," << k.y;
        } else {
            ASSERT_EQ(notes->count("CHIP_MOVE"), 1u) << k.x << "," << k.y;
            const auto* move = notes->first("CHIP_MOVE")->body(EventConst::CHIP_MOVE);
            EXPECT_EQ(move->from, 2);
            EXPECT_EQ(move->to, k.place);
            EXPECT_TRUE(socket->written().empty());
        }
    }
}

TEST_F(ChipGridTest, DropsOntoTheGrid) {
    // Onto another chip: op 1028 action 1, target then source.
    socket->clearWritten();
    int index = BasePacket::spIndex;
    drag(centre(1), centre(0));
    // Chip b (12) is dropped on a (11), so the target's number 11 comes first. No reply is fed, so
    // both chips stay where they are for the next steps.
    EXPECT_EQ(socket->written(), frame(PacketBytes().i16(1).i32(11).i32(12), index));
    EXPECT_FALSE(stage->getChildByName("DragItemView")) << "the drag ends on release";
    // Onto an empty place: no packet, the cell moves there; a refill puts it back.
    socket->clearWritten();
    drag(centre(1), centre(6));
    // Moving to an empty place is a matter of the view alone: the bag keeps its order, and so the
    // refill brings the chip back to place 1.
    EXPECT_TRUE(socket->written().empty());
    EXPECT_FALSE(cellAt(1));
    ASSERT_TRUE(cellAt(6));
    EXPECT_EQ(cellAt(6)->itemVo(), b);
    EXPECT_EQ(cellAt(6)->containerType, 15);
    grid->refill();
    EXPECT_EQ(cellAt(1)->itemVo(), b);
    // Onto itself: nothing; a level-8 chip onto itself: the alert.
    drag(centre(0), centre(0));
    EXPECT_TRUE(socket->written().empty());
    EXPECT_EQ(notes->count("SHOW_ALERT"), 0u);
    // At level 8 the two drops that follow, a onto itself and b onto a, end in the alert and send
    // no request. That is why two alerts are counted.
    a->level = 8;
    drag(centre(0), centre(0));
    drag(centre(1), centre(0));
    EXPECT_TRUE(socket->written().empty());
    ASSERT_EQ(notes->count("SHOW_ALERT"), 2u);
    const auto* alert = notes->first("SHOW_ALERT")->body(EventConst::SHOW_ALERT);
    EXPECT_EQ(alert->desc, a->colorName() + InfoXmlUtild::getClientInfo(2129));
    EXPECT_TRUE(alert->isMask);
    // A press and release without a move is a tap: the highlight, no drag.
    notes->notes.clear();
    testsupport::tapOn(*stage, *cellAt(2));
    EXPECT_EQ(notes->count("ITEM_DRAG_M"), 0u);
    EXPECT_EQ(grid->currentCell(), cellAt(2));
    // A locked item does not drag at all.
    c->isLock = true;
    grid->refill();
    drag(centre(2), centre(0));
    // The notes were cleared before the tap, so this one ITEM_DRAG_M comes from the locked chip.
    // The notification goes out, but no drag image is left on the stage and nothing is sent.
    EXPECT_EQ(notes->count("ITEM_DRAG_M"), 1u);
    EXPECT_FALSE(stage->getChildByName("DragItemView"));
    EXPECT_TRUE(socket->written().empty());
}

TEST_F(ChipGridTest, HoleRoutes) {
    auto mount = rt::make<ChipItemView>(nullptr);
    // The mount hole is an ordinary chip cell told apart by its code 16, and its index 4 is the
    // hole number expected in the request. The equipment hole answers through ChipHole instead.
    mount->containerType = 16;
    mount->index = 4;
    mount->setPosition(500, 100);
    stage->addChild(mount);
    auto equip = rt::make<TestHole>();
    equip->graphics().beginFill(0x333333);
    equip->graphics().drawRect(0, 0, 58, 58);
    equip->setPosition(600, 100);
    stage->addChild(equip);
    rt::Facade::getInstance().send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{mount, 16});
    rt::Facade::getInstance().send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{equip, 18});
    rt::Facade::getInstance().send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{equip, 12});
    EXPECT_EQ(router->codeOf(equip.get()), 18) << "the first registration wins";
    // The centres of the two 58 wide holes: 500 + 29 and 600 + 29 across, 100 + 29 down.
    const rt::Point mountAt{529, 129}, equipAt{629, 129};
    auto holeChip = [&](int level) {
        // Number 90 differs from the dragged chip's 11, so a request built from the wrong chip
        // would not match.
        auto t = item<ChipItemVo>(310000101, 3, 16, 0);
        t->number = 90;
        t->level = level;
        return t;
    };
    struct Case {
        const char* what;
        int target;  // 16 or 18
        bool open;
        int holeLevel;       // 0 no chip
        const char* expect;  // "send", "alert", "prompt", "nothing"
    };
    // Both kinds of hole answer alike: an empty one is filled at once, a level-8 chip gives an
    // alert without a choice, and a lower chip asks first. A closed equipment hole does not react.
    const Case cases[] = {
        {"empty mount hole", 16, true, 0, "send"},
        {"mount hole with a level-8 chip", 16, true, 8, "alert"},
        {"mount hole with a chip", 16, true, 2, "prompt"},
        {"closed equipment hole", 18, false, 0, "nothing"},
        {"open empty equipment hole", 18, true, 0, "send"},
        {"equipment hole with a level-8 chip", 18, true, 8, "alert"},
        {"equipment hole with a chip", 18, true, 1, "prompt"},
    };
    for (const Case& k : cases) {
        notes->notes.clear();
        socket->clearWritten();
        auto inHole = k.holeLevel ? holeChip(k.holeLevel) : nullptr;
        if (k.target == 16) {
            mount->changeData(inHole);
        } else {
            equip->open = k.open;
            equip->chip = inHole;
        }
        const int index = BasePacket::spIndex;
        drag(centre(0), k.target == 16 ? mountAt : equipAt);
        const auto mountSent = [&] {
            if (notes->count("MOUNT_CHIP_ACTION_S") != 1) return false;
            // The body is the action 1, the hole index 4 and the number 11 of the chip dragged
            // from place 0.
            return *notes->first("MOUNT_CHIP_ACTION_S")->body(PacketConst::MOUNT_CHIP_ACTION_S) ==
                   std::vector<int32_t>{1, 4, 11};
        };
        // The expected frame is built for every case, also where it must not be sent, so that sent
        // can be tested for false as well. It uses the index read before the drag.
        const auto inlay = request(349, PacketBytes().i32(2).i32(7001).i32(11).i32(2).i32(1001), index);
        const bool sent = k.target == 16 ? mountSent() : socket->written() == inlay;
        const std::string expect = k.expect;
        if (expect == "send") {
            EXPECT_TRUE(sent) << k.what;
            EXPECT_EQ(notes->count("SHOW_ALERT"), 0u) << k.what;
        } else if (expect == "nothing") {
            EXPECT_FALSE(sent) << k.what;
            EXPECT_TRUE(socket->written().empty()) << k.what;
            EXPECT_EQ(notes->count("SHOW_ALERT"), 0u) << k.what;
        } else {
            EXPECT_FALSE(sent) << k.what;
            ASSERT_EQ(notes->count("SHOW_ALERT"), 1u) << k.what;
            const auto* alert = notes->first("SHOW_ALERT")->body(EventConst::SHOW_ALERT);
            // rfind with position 0 matches at the start only, so the text must open with the name
            // of the chip in the hole, not somewhere further on.
            EXPECT_EQ(alert->desc.rfind(inHole->colorName(), 0), 0u) << k.what;
            if (expect == "alert") {
                // No yesFun means the alert has nothing to carry out: it informs, and the drop is
                // over.
                EXPECT_FALSE(alert->yesFun) << k.what;
            } else {
                ASSERT_TRUE(alert->yesFun) << k.what;
                EXPECT_TRUE(alert->hasNoBtn);
                // The hole changes before the player agrees: the drop's hole and chip go.
                if (k.target == 16) mount->changeData(nullptr);
                alert->yesFun();
                EXPECT_TRUE(k.target == 16 ? mountSent() : socket->written() == inlay) << k.what;
            }
        }
    }
    // A release outside every target ends the drag and sends nothing.
    notes->notes.clear();
    socket->clearWritten();
    // This point lies outside the grid and both holes, so no target code applies.
    drag(centre(0), {780, 460});
    EXPECT_TRUE(socket->written().empty());
    EXPECT_EQ(notes->count("MOUNT_CHIP_ACTION_S"), 0u);
    EXPECT_TRUE(mount->mouseChildren()) << "targets take input again";
}

TEST_F(ChipGridTest, StaleDragImageIsRemoved) {
    auto stale = rt::make<ItemView>(nullptr);
    // The router finds a left-over image by this name, so the stale view needs it to be noticed.
    stale->setName("DragItemView");
    stage->addChild(stale);
    auto clone = cellAt(0)->clone();
    // The notification is sent without a press on a cell, which tests the router's side of the
    // drag alone. The clone takes over the name and ignores the mouse.
    rt::Facade::getInstance().send(EventConst::ITEM_DRAG_M, clone);
    EXPECT_FALSE(stale->parent());
    EXPECT_EQ(stage->getChildByName("DragItemView"), clone);
    EXPECT_FALSE(clone->mouseEnabled());
    stage->pointerUp(10, 10);
    EXPECT_FALSE(clone->parent());
}

// ---- op 1028

TEST_F(ChipGridTest, RequestBytes) {
    struct Case {
        ChipCompoundRequest body;
        PacketBytes bytes;
    };
    // The action decides which fields are written. LOCK and MERGE_ALL_CONFIRMED write the one
    // number, MERGE_ALL writes none, so its 0 does not appear in the bytes, and MERGE_CONFIRMED
    // writes index1 and index2 in place of it.
    ChipCompoundRequest two{ChipCompoundRequest::MERGE_ALL_CONFIRMED, 77};
    ChipCompoundRequest three{ChipCompoundRequest::LOCK, 78};
    ChipCompoundRequest four{ChipCompoundRequest::MERGE_ALL, 0};
    ChipCompoundRequest five{ChipCompoundRequest::MERGE_CONFIRMED, 0};
    five.index1 = 5, five.index2 = 6;
    for (const Case& k : {Case{two, PacketBytes().i16(2).i32(77)}, Case{three, PacketBytes().i16(3).i32(78)},
                          Case{four, PacketBytes().i16(4)}, Case{five, PacketBytes().i16(5).i32(5).i32(6)}}) {
        socket->clearWritten();
        const int index = BasePacket::spIndex;
        rt::Facade::getInstance().send(PacketConst::CHIP_COMPOUND_S, k.body);
        EXPECT_EQ(socket->written(), frame(k.bytes, index)) << k.body.type;
    }
}

TEST_F(ChipGridTest, ReplyAdvancesOneRowAndKeepsTheInstance) {
    // These marks are set beforehand because a new level swaps the config row under the record;
    // they would be lost if the record were simply built anew.
    b->isLockChip = true;
    b->isLock = true;
    b->currentStack = 1;
    // The same level: power, number and grid only.
    socket->feed(PacketBytes().i16(1).i32(12).i32(5).i32(150).i32(1).frame(PacketConst::CHIP_COMPOUND));
    EXPECT_EQ(b->id, 310000101);
    EXPECT_EQ(b->nowPower, 150);
    ASSERT_EQ(notes->count("CHIP_INFO_CHANGE"), 1u);
    // A new level: the next row, keeping lock, chip lock, stack and place.
    socket->feed(PacketBytes().i16(1).i32(12).i32(5).i32(160).i32(5).frame(PacketConst::CHIP_COMPOUND));
    EXPECT_EQ(b->id, 310000102);
    EXPECT_EQ(b->level, 2);
    EXPECT_EQ(b->nowPower, 160);
    EXPECT_TRUE(b->isLockChip);
    EXPECT_TRUE(b->isLock);
    EXPECT_EQ(b->index, 5);
    EXPECT_EQ(b->containerType, 1);
    EXPECT_EQ(cellAt(1)->stackLabel()->text(), "Lv.2");
    // The record belongs to bag container 1, but its cell keeps the grid's code 15, which the
    // router needs for drops.
    EXPECT_EQ(cellAt(1)->containerType, 15);
    // A grid without a chip changes nothing.
    socket->feed(PacketBytes().i16(2).i32(12).i32(40).i32(1).i32(9).frame(PacketConst::CHIP_COMPOUND));
    EXPECT_EQ(notes->count("CHIP_INFO_CHANGE"), 2u);
    // Action 3: the lock.
    socket->feed(PacketBytes().i16(3).i32(11).i32(2).boolean(true).frame(PacketConst::CHIP_COMPOUND));
    ASSERT_EQ(notes->count("CHIP_LOCK"), 1u);
    EXPECT_TRUE(dynamic_cast<ChipItemView*>(cellAt(0))->isChipLock());
}

TEST_F(ChipGridTest, ReplyPromptsLeadToTheirRequests) {
    struct Case {
        PacketBytes reply;
        uint32_t text;
        PacketBytes yes;
    };
    // The second field of the reply picks the text. Agreeing to an action 4 prompt sends action 2
    // with the chip number, here 13, and agreeing to an action 5 prompt sends action 5 again with
    // both numbers, 11 and 12.
    for (const Case& k :
         {Case{PacketBytes().i16(4).i16(1).i32(13).i32(9).i32(40), 2131, PacketBytes().i16(2).i32(13)},
          Case{PacketBytes().i16(4).i16(2).i32(13).i32(9).i32(40), 2132, PacketBytes().i16(2).i32(13)},
          Case{PacketBytes().i16(5).i16(1).i32(11).i32(12).i32(30), 2134, PacketBytes().i16(5).i32(11).i32(12)},
          Case{PacketBytes().i16(5).i16(3).i32(11).i32(12).i32(30), 2130, PacketBytes().i16(5).i32(11).i32(12)}}) {
        notes->notes.clear();
        socket->feed(k.reply.frame(PacketConst::CHIP_COMPOUND));
        ASSERT_EQ(notes->count("SHOW_ALERT"), 1u) << k.text;
        const auto* alert = notes->first("SHOW_ALERT")->body(EventConst::SHOW_ALERT);
        // Just the first six bytes of the text are compared, so the rest of the message may differ
        // from the stored text.
        EXPECT_NE(alert->desc.find(InfoXmlUtild::getClientInfo(k.text).substr(0, 6)), std::string::npos) << k.text;
        EXPECT_TRUE(alert->hasNoBtn);
        socket->clearWritten();
        const int index = BasePacket::spIndex;
        alert->yesFun();
        EXPECT_EQ(socket->written(), frame(k.yes, index)) << k.text;
    }
    // A chip the bag does not hold: no prompt.
    notes->notes.clear();
    socket->feed(PacketBytes().i16(4).i16(1).i32(999).i32(9).i32(40).frame(PacketConst::CHIP_COMPOUND));
    EXPECT_EQ(notes->count("SHOW_ALERT"), 0u);
}

TEST_F(ChipGridTest, TheWindowScrollsByTheWheelAndByADragFromAnEmptyPlace) {
    // 3 + 26 chips: eight rows of four in a window of about four.
    for (int i = 0; i < 26; ++i) chip(310000101, 10 + i, 100 + i);
    testsupport::tapOn(*stage, *host->getChildByName("arrangeBtn"));
    ASSERT_EQ(grid->gridView()->getItems().size(), 29u);
    EXPECT_DOUBLE_EQ(grid->scrollY(), 0);
    // Scrolling is held within its range: a far too large value stops at the end, which is kept in
    // most, and a negative one stops at 0.
    grid->scrollTo(1e6);
    const double most = grid->scrollY();
    EXPECT_GT(most, 200) << "down to the last row";
    grid->scrollTo(-50);
    EXPECT_DOUBLE_EQ(grid->scrollY(), 0);
    // The wheel, one step down.
    const rt::Point inside = centre(5);
    stage->wheel(inside.x, inside.y, -1);
    EXPECT_DOUBLE_EQ(grid->scrollY(), ChipSynethesisMediator::WHEEL_STEP);
    // At the end, a drag from the empty place after the last chip scrolls
    // back and moves no chip.
    grid->scrollTo(most);
    // Worked out after scrolling to the end, since the stage position of a place moves with the
    // window. Place 31 is the last of the eighth row and holds no chip.
    const rt::Point empty = centre(31);
    notes->notes.clear();
    stage->pointerDown(empty.x, empty.y);
    // Pulling down by 60 brings earlier rows back, so the offset falls by the same 60.
    stage->pointerMove(empty.x, empty.y + 60);
    stage->pointerUp(empty.x, empty.y + 60);
    EXPECT_DOUBLE_EQ(grid->scrollY(), most - 60);
    EXPECT_EQ(notes->count("ITEM_DRAG_M"), 0u);
    // A tap on a cell in the scrolled window takes that cell.
    const rt::Point shown = centre(20);
    stage->pointerDown(shown.x, shown.y);
    stage->pointerUp(shown.x, shown.y);
    EXPECT_EQ(grid->currentCell(), cellAt(20));
}

}  // namespace
}  // namespace itemstest
