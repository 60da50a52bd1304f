// The tip's action buttons: which buttons a row offers, which action a
// label stands for, and what each tap sends (with the request bytes of the
// moves).
#include "ItemsFixture.h"
#include "VO/GeneralGear.h"
#include "view/Item/ChipItemView.h"

using namespace itemstest;

namespace {

class ItemMenuTest : public ItemsFixture {
protected:
    // The press at 1,1 reaches the stage before the cell is tapped, since a test opens several
    // cells in a row. A failing ASSERT here returns from open only, and the caller goes on.
    void open(ItemView& view) {
        stage->pointerDown(1, 1);
        tap(view);
        ASSERT_TRUE(tip().isOpen());
    }
    // Taps the row's button of that label.
    void press(const std::string& label) {
        auto* menu = tip().menu();
        ASSERT_TRUE(menu);
        for (const auto& b : menu->buttons())
            if (menu->labelOf(*b) == label) {
                // Returns right after the tap: the action closes the tip, so the loop must not go
                // on through its button list.
                testsupport::tapOn(*stage, *b);
                return;
            }
        FAIL() << "no button " << label;
    }
};

TEST_F(ItemMenuTest, ButtonLists) {
    struct Case {
        const char* what;
        std::string useType;
        int32_t sCount, stack, container;
        bool store;
        // Indices into the action list, in the order of the row. The sell button has no index: its
        // label is put in front of the others when sell is set, and positionsFor does not report
        // it.
        std::vector<int> positions;
        bool sell;
    };
    const Case cases[] = {
        {"use, use all, split, discard", "1,7", 0, 5, 1, false, {3, 9, 0, 1}, false},
        {"with the store open the sell button leads", "1,7", 0, 5, 1, true, {3, 9, 0, 1}, true},
        {"a batch use needs sCount in the stack", "3", 10, 9, 1, false, {0, 1}, false},
        {"a full batch offers it", "3", 10, 10, 1, false, {5, 0, 1}, false},
        {"nothing to use, one piece: discard alone", "-1", 0, 1, 1, false, {1}, false},
        {"a worn piece: take off, discard, never sell", "2,3", 0, 1, 2, true, {10, 1}, false},
    };
    for (const auto& c : cases) {
        auto record = item(110000001, 1, c.container);
        record->useType = c.useType, record->sCount = c.sCount, record->currentStack = c.stack;
        if (c.container == 2) {
            // The worn case swaps the plain record for an EquipVo. Just useType is taken over;
            // sCount and the stack stay as the new piece has them.
            auto piece = item<EquipVo>(210000001, 2, 2, 1);
            piece->useType = c.useType;
            record = piece;
        }
        // A static flag keeps the last case's value, so it is written before every opening in this
        // loop.
        ItemMenuView_Mobile::isShowStoreBtn = c.store;
        open(cell(record));
        std::vector<std::string> expected;
        if (c.sell) expected.push_back(InfoXmlUtild::getClientInfo(ItemMenuView_Mobile::SELL_TEXT, false));
        for (int p : c.positions) expected.push_back(action(p));
        EXPECT_EQ(labels(), expected) << c.what;
        EXPECT_EQ(ItemMenuView_Mobile::positionsFor(*record, nullptr), c.positions) << c.what;
    }
    // The row lies under the view, its buttons 30 apart; the view catches presses.
    auto* menu = tip().menu();
    auto buttons = menu->buttons();
    ASSERT_GE(buttons.size(), 2u);
    EXPECT_DOUBLE_EQ(buttons[1]->x() - buttons[0]->x(), buttons[0]->width() + ItemTip::BUTTON_GAP);
    EXPECT_TRUE(tip().views()[0]->getChildByName("pressCatcher"));
}

TEST_F(ItemMenuTest, ChipCellsAddTheLockToggle) {
    auto chip = item<ChipItemVo>(310000101, 3);
    // The toggle closes the row of a chip view in container 15: 13 for an unlocked chip, 14 for a
    // locked one.
    for (bool locked : {false, true}) {
        auto view = rt::make<ChipItemView>(chip);
        view->containerType = 15;
        view->setChipLock(locked);
        EXPECT_EQ(ItemMenuView_Mobile::positionsFor(*chip, view.get()).back(), locked ? 14 : 13);
    }
    auto plain = rt::make<ChipItemView>(chip);
    plain->containerType = 1;
    EXPECT_EQ(ItemMenuView_Mobile::positionsFor(*chip, plain.get()).back(), 1) << "a bag cell: no lock";
}

TEST_F(ItemMenuTest, ALabelActsAsTheFirstPositionWithIt) {
    const std::vector<std::string> list = {"拆分", "丢弃", "x", "使用", "装备", "使用"};
    // The label stands at 3 and 5, and the first wins; a label that is not in the list gives -1.
    EXPECT_EQ(ItemMenuView_Mobile::actionOf(list, "使用"), 3);
    EXPECT_EQ(ItemMenuView_Mobile::actionOf(list, "丢弃"), 1);
    EXPECT_EQ(ItemMenuView_Mobile::actionOf(list, "none"), -1);
}

TEST_F(ItemMenuTest, TapsSendTheirRequests) {
    // An empty note or board means that this side is not checked. The limits differ: a discard
    // asks from quality 3, a sale from quality 4, so a piece of quality 3 is discarded through a
    // dialog but sold at once.
    struct Case {
        const char* what;
        int32_t quality;
        int position;  // -1 the sell button
        bool store;
        std::string note;
        std::string board;
    };
    const Case cases[] = {
        {"discard below quality 3 goes at once", 2, 1, false, "S_ITEM_REMOVE", ""},
        {"discard of quality 3 opens the dialog", 3, 1, false, "", "removeSkin"},
        {"split opens its dialog", 1, 0, false, "", "splitSkin"},
        {"use one", 1, 3, false, "ITEM_USE_S", ""},
        {"use the stack", 1, 9, false, "ITEM_USE_S", ""},
        {"sell below quality 4: the whole stack at once", 3, -1, true, "ITEM_SALE_S", ""},
        {"sell of quality 4 opens the sale dialog", 4, -1, true, "", "SaleItemView"},
    };
    for (const auto& c : cases) {
        // Cleared so that the count of 1 covers this case's tap alone.
        log->notes.clear();
        auto record = item(110000001, 1, 1, 4);
        record->quality = c.quality, record->currentStack = 5, record->useType = "1,7";
        ItemMenuView_Mobile::isShowStoreBtn = c.store;
        open(cell(record));
        if (c.position < 0) press(InfoXmlUtild::getClientInfo(ItemMenuView_Mobile::SELL_TEXT, false));
        else press(action(c.position));
        EXPECT_FALSE(tip().isOpen()) << c.what << ": the tip closes first";
        if (!c.note.empty()) {
            EXPECT_EQ(log->count(c.note), 1u) << c.what;
        }
        if (!c.board.empty()) {
            EXPECT_EQ(shownBoards(), std::vector<std::string>{c.board}) << c.what;
        }
    }
}

TEST_F(ItemMenuTest, EquipAndTakeOffBytes) {
    auto& bag = *rt::find<BackpackProxy>();
    bag.currentPage = 0;
    bag.setSize(48);
    // Take off the worn weapon: op 306, 02 01 00 01 00 00 01 + the general id.
    auto worn = item<EquipVo>(210000001, 2, 2, 1);
    gearOf(*generals->selfGeneral()).equips.push_back(worn);
    open(cell(worn));
    socket->clearWritten();
    // Read just before the tap because the expected frame is built with the packet index in force
    // at that moment; it is read again before the second request.
    int index = BasePacket::spIndex;
    press(action(10));
    // The source comes first, container 2 slot 1, then the target, container 1 grid 0. Numbers go
    // low byte first: general 1001 is 0x03E9 and is written E9 03 00 00.
    EXPECT_EQ(socket->written(), request(306, PacketBytes().i8(2).i16(1).i8(1).i16(0).i8(1).i32(1001), index));
    // Equip a bag weapon of grid 3: into slot 1 of the current general, then the general board.
    log->notes.clear();
    auto spare = item<EquipVo>(210000001, 2, 1, 3);
    open(cell(spare));
    socket->clearWritten();
    index = BasePacket::spIndex;
    press(action(4));
    // The same move turned round: from bag grid 3 to gear slot 1.
    EXPECT_EQ(socket->written(), request(306, PacketBytes().i8(1).i16(3).i8(2).i16(1).i8(1).i32(1001), index));
    EXPECT_EQ(shownBoards(), std::vector<std::string>{"generakViewSkin"});
    // The chip lock toggle names the chip's number.
    auto chip = item<ChipItemVo>(310000101, 3);
    chip->number = 4242;
    auto chipCell = rt::make<ChipItemView>(chip);
    chipCell->containerType = 15;
    stage->addChild(chipCell);
    open(*chipCell);
    press(action(13));
    // Checked in the note log, not on the socket: type 3 with the chip's number 4242, not its item
    // id.
    auto locks = log->bodies(PacketConst::CHIP_COMPOUND_S);
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].type, 3);
    EXPECT_EQ(locks[0].index, 4242);
}

}  // namespace
