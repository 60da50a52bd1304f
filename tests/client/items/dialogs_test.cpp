// The item dialogs on their shipped skins: the typed word of quality 5, the
// split range, the sale totals, Enter, and what each sends.
#include "GameMvc/Mediator/Item/ItemRemoveMediator.h"
#include "GameMvc/Mediator/Item/ItemSaleMediator.h"
#include "GameMvc/Mediator/Item/ItemSplitMediator.h"
#include "ItemsFixture.h"

using namespace itemstest;

namespace {

// The dialogs run on a real stage with their real skins, and everything they send is read back
// from the fixture's log. A test that needs a fresh count clears the log itself.
class ItemDialogsTest : public ItemsFixture {
protected:
    // Registers the dialog with the facade, gives it its skin, then puts its view on the stage.
    // The tests need both links: the facade carries the notes that hand over an item, the stage
    // carries taps and key presses.
    template <class Dialog>
    std::shared_ptr<Dialog> bound(const char* skin) {
        auto dialog = std::make_shared<Dialog>();
        rt::Facade::getInstance().registerMediator(dialog);
        auto view = rt::createSkin("backpackSwf", skin);
        // EXPECT, not ASSERT: a gtest ASSERT returns without a value, so it cannot stand in a
        // function that returns a dialog.
        EXPECT_TRUE(view) << skin;
        dialog->initUI(view);
        stage->addChild(dialog->viewComponent());
        return dialog;
    }
    // The dialog asked to be taken off the stage.
    bool closed() const {
        // Looks through every note since the log was last cleared, so an earlier removal counts
        // too.
        for (const auto& n : log->named("ADD_OR_REMOVE"))
            if (n->body(EventConst::ADD_OR_REMOVE)->displayType == GameConst::TYPE_REMOVE) return true;
        return false;
    }
    // The text is set before CHANGE goes out, so whoever handles the event reads the new text.
    static void type(rt::TextField& field, const std::string& typed) {
        field.setText(typed);
        rt::Event change(rt::Event::CHANGE);
        field.dispatchEvent(change);
    }
};

TEST_F(ItemDialogsTest, DiscardAsksTheWordForQualityFive) {
    auto dialog = bound<ItemRemoveMediator>("removeSkin");
    EXPECT_FALSE(dialog->isMask()) << "no dimming behind an item dialog";
    struct Case {
        const char* typed;
        bool sent;
    };
    // Upper and lower case are equal, but spaces are not trimmed: "YES" sends, "yes " does not.
    const Case cases[] = {{"yes", true}, {"YES", true}, {"Yes", true}, {"yes ", false}, {"", false}, {"no", false}};
    for (const auto& c : cases) {
        // Cleared each round, so the count below is 0 or 1 for this word alone.
        log->notes.clear();
        // The last two arguments, 1 and 7, are the container and index expected back in the sent
        // body.
        auto medal = item<EquipVo>(210000009, 2, 1, 7);
        ASSERT_EQ(medal->quality, 5);
        rt::Facade::getInstance().send(EventConst::ITEM_MENU_HANDLE_CHANGE, ItemMenuChange{medal, "remove"});
        EXPECT_TRUE(dialog->yesTxt->visible());
        EXPECT_DOUBLE_EQ(dialog->bg->height(), ItemRemoveMediator::HEIGHT_WITH_WORD);
        EXPECT_GT(dialog->okBtn->y(), dialog->yesTxt->y()) << "the buttons move below the input";
        dialog->yesTxt->setText(c.typed);
        dialog->okHandle();
        EXPECT_EQ(log->count("S_ITEM_REMOVE"), c.sent ? 1u : 0u) << "'" << c.typed << "'";
        if (!c.sent) {
            EXPECT_EQ(dialog->yesTxt->text(), "") << "refused: emptied";
        } else {
            const auto body = log->bodies(PacketConst::ITEM_REMOVE_S).at(0);
            EXPECT_EQ(body.container, 1);
            EXPECT_EQ(body.index, 7);
        }
    }
    // Quality 4: no word, OK sends at once; Enter does what OK does.
    log->notes.clear();
    auto medal = item<EquipVo>(210000008, 2, 1, 2);
    dialog->changeRemoveItem(medal);
    EXPECT_FALSE(dialog->yesTxt->visible());
    EXPECT_DOUBLE_EQ(dialog->bg->height(), ItemRemoveMediator::HEIGHT);
    EXPECT_NE(dialog->descTxt->text().find("铁十字勋章"), std::string::npos);
    stage->keyUp(13);
    EXPECT_EQ(log->count("S_ITEM_REMOVE"), 1u);
    // The log was emptied after the loop, so this removal request comes from the Enter above.
    EXPECT_TRUE(closed());
    ASSERT_TRUE(dialog->itemCell());
    EXPECT_EQ(dialog->itemCell()->itemVo(), medal);
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/items-discard.png"));
}

TEST_F(ItemDialogsTest, SplitRange) {
    auto dialog = bound<ItemSplitMediator>("splitSkin");
    auto steel = item(120000001, 1, 1, 2);
    // The range is 1 to stack minus one, so a stack of 2 leaves only 1 and the up button has
    // nowhere to go.
    steel->currentStack = 2;
    rt::Facade::getInstance().send(EventConst::ITEM_MENU_HANDLE_CHANGE, ItemMenuChange{steel, "split"});
    EXPECT_EQ(dialog->count(), 1);
    testsupport::tapOn(*stage, *dialog->upBtn);
    EXPECT_EQ(dialog->count(), 1) << "a stack of 2 splits 1 only";
    EXPECT_EQ(dialog->numTxt->text(), "1");

    steel->currentStack = 20;
    dialog->changeSokitItem(steel);
    // The count starts at the maximum: 20 - 1 = 19.
    EXPECT_EQ(dialog->count(), 19);
    // Input below the range or empty becomes 1, input above it becomes 19, and the field is
    // rewritten to match the count.
    const std::pair<const char*, int> typed[] = {{"0", 1}, {"5", 5}, {"99999", 19}, {"", 1}};
    for (auto [text, expected] : typed) {
        type(*dialog->numTxt, text);
        EXPECT_EQ(dialog->count(), expected) << text;
        EXPECT_EQ(dialog->numTxt->text(), std::to_string(expected)) << text;
    }
    type(*dialog->numTxt, "7");
    testsupport::tapOn(*stage, *dialog->downBtn);
    EXPECT_EQ(dialog->count(), 6);
    // Enter sends the shown count and closes.
    stage->keyUp(13);
    const auto sent = log->bodies(PacketConst::ITEM_SPLIT_S);
    // The log is not cleared in this test, so a single body also shows that typing and tapping
    // sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].container, 1);
    EXPECT_EQ(sent[0].index, 2);
    EXPECT_EQ(sent[0].count, 6);
    EXPECT_TRUE(closed());
    // A mode the command does not know fills nothing.
    steel->currentStack = 9;
    rt::Facade::getInstance().send(EventConst::ITEM_MENU_HANDLE_CHANGE, ItemMenuChange{steel, "other"});
    // Taking the stack of 9 would have made this 8; 19 is left from the stack of 20.
    EXPECT_EQ(dialog->maxCount(), 19);
}

TEST_F(ItemDialogsTest, SaleTotals) {
    auto dialog = bound<ItemSaleMediator>("SaleItemView");
    struct Case {
        int32_t price, stack;
        std::string unit, total;
    };
    // A fifth of the price, rounded down. The total is rounded only after multiplying: 7 * 3 / 5 =
    // 4, not 1 * 3, and 999 * 99 / 5 = 19780, not 199 * 99 = 19701.
    const Case cases[] = {{7, 3, "1", "4"}, {10, 3, "2", "6"}, {999, 99, "199", "19780"}};
    for (const auto& c : cases) {
        auto record = item(110000001, 1, 1, 1);
        record->junpiaoPrice = c.price, record->currentStack = c.stack;
        rt::Facade::getInstance().send(EventConst::ITEM_SALE_SHOW, ItemVoPtr(record));
        // A sale opens on the whole stack, unlike a split.
        EXPECT_EQ(dialog->count(), c.stack);
        EXPECT_EQ(dialog->priceText->text(), c.unit) << c.price;
        EXPECT_EQ(dialog->TotalPriceText->text(), c.total + InfoXmlUtild::getClientInfo(1001)) << c.price;
        EXPECT_FALSE(dialog->yesTxt->visible());
    }
    type(*dialog->numTxt, "0");
    // The range here is 1 to the full stack, 99 from the last case.
    EXPECT_EQ(dialog->count(), 1);
    type(*dialog->numTxt, "500");
    EXPECT_EQ(dialog->count(), 99);
    dialog->okHandle();
    const auto sold = log->bodies(PacketConst::ITEM_SALE_S);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].index, 1);
    EXPECT_EQ(sold[0].count, 99);
    // Quality 5 asks the word, with the taller background.
    auto medal = item<EquipVo>(210000009, 2, 1, 3);
    dialog->saleItem(medal);
    EXPECT_TRUE(dialog->yesTxt->visible());
    EXPECT_DOUBLE_EQ(dialog->bg->height(), ItemSaleMediator::HEIGHT_WITH_WORD);
    dialog->okHandle();
    // Still the one body from the sale above, as the log was not cleared.
    EXPECT_EQ(log->bodies(PacketConst::ITEM_SALE_S).size(), 1u) << "nothing without the word";
}

}  // namespace
