// The purchase requests byte for byte (op 324 for each origin, the
// buy-back op 335, the paid refresh op 493), the rank refresh of the
// honour tab, buy-and-use, and the store's state from its replies (ops
// 490, 491, 357, 358): refresh prices, the refresh time, buy-back order.
#include <iomanip>
#include <sstream>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/Mall/MallCommands.h"
#include "GameMvc/Command/Mall/Net/MallRequests.h"
#include "GameMvc/Command/Mall/Net/StoreReplies.h"
#include "GameMvc/Command/MilitaryRankCommand/Net/MilitaryRankReplies.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Mall/StoreProxy.h"
#include "MallFixture.h"
#include "VO/ContainerType.h"
#include "VO/PlayerValues.h"
#include "xmlUtils/ItemXmlUtil.h"

using malltest::MallFixture;

namespace {

// The width applies to one output only, so it is set again for each byte, whereas base, case and
// fill persist. The cast to int makes the stream print a number rather than a character. An empty
// body gives an empty string.
std::string hex(const std::vector<uint8_t>& bytes) {
    std::ostringstream out;
    for (size_t i = 0; i < bytes.size(); ++i)
        out << (i ? " " : "") << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(bytes[i]);
    return out.str();
}

// Adds the purchase and store commands with their proxies to the mall fixture, so a test can send
// a note and read the request bytes, or feed a reply and read the proxy's state.
class MallPurchaseTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<S_ItemBuyCmd>(PacketConst::ITEM_BUY_S);
        f.registerCommand<S_ItemRecycleBuyCmd>(PacketConst::ITEM_RECYCLE_BUY_S);
        f.registerCommand<BuyAndUseCmd>(EventConst::BUY_AND_USE);
        f.registerCommand<R_MilitaryRankCmd>(PacketConst::MILITARY_RANK_R);
        f.registerCommand<R_RefreshStoreInitCmd>(PacketConst::REFRESH_STORE_INIT_R);
        f.registerCommand<R_RefreshStoreUpdateCmd>(PacketConst::REFRESH_STORE_UPDATE_R);
        f.registerCommand<R_ItemRecycleAddCmd>(PacketConst::ITEM_RECYCLE_ADD_R);
        f.registerCommand<R_ItemRecycleRemoveCmd>(PacketConst::ITEM_RECYCLE_REMOVE_R);
        store = std::make_shared<StoreProxy>();
        f.registerProxy(store);
        bag = std::make_shared<BackpackProxy>();
        // The buy-back test uses slots 2, 3 and 7, which fit within this size; slot 7 is left
        // empty on purpose there.
        bag->setBagSize(20);
        f.registerProxy(bag);
        generals = std::make_shared<GeneralInfosProxy>();
        f.registerProxy(generals);
        // Records only system messages, so the buy-and-use test can count the notices it causes.
        notices = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD.name}, "MallPurchaseNotices");
        f.registerMediator(notices);
    }

    // The requests written since the last call, as "op: bytes".
    std::vector<std::string> sent() {
        // Taking the requests also empties them, so each call sees only what was written since the
        // previous one and a test can compare the whole result.
        std::vector<std::string> out;
        for (const auto& frame : testsupport::takeRequests(*socket))
            out.push_back(std::to_string(frame.op) + ": " + hex(frame.body));
        return out;
    }
    ItemVoPtr inBag(int32_t id, int32_t slot, int32_t stack) {
        auto item = ItemXmlUtil::createItemById(id, -1);
        EXPECT_TRUE(item) << id;
        // The slot is set before the item is added, because the sale replies later refer to the
        // item by that slot.
        item->index = slot;
        item->currentStack = stack;
        item->containerType = ContainerType::BACKPACK;
        bag->addItem(item);
        return item;
    }

    std::shared_ptr<StoreProxy> store;
    std::shared_ptr<BackpackProxy> bag;
    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<testsupport::NoteRecorder> notices;
};

TEST_F(MallPurchaseTest, ItemBuyBytesForEachOrigin) {
    struct Case {
        ItemBuyRequest body;
        std::string bytes;
    };
    // Each body is the origin byte, the id and the count as little-endian 32-bit numbers, then the
    // last field. Only the mall origin puts the limited type before that field, with -1 written as
    // FF. The refresh case passes 5 as limited type and it still does not appear, so the origin
    // decides, not the value. Goods id 901 is 0x385, hence 85 03 00 00.
    const Case cases[] = {
        // the store's buy dialog: no limited byte
        {{ItemBuyRequest::STORE, 210000001, 1, -1, 1}, "00 81 58 84 0C 01 00 00 00 01"},
        // the mall's dialog, a catalogue goods: the item id and 0xFF
        {{ItemBuyRequest::MALL, 110000001, 2, -1, 3}, "01 81 77 8E 06 02 00 00 00 FF 03"},
        // the mall's dialog, a limited goods: its goods id and its limited type
        {{ItemBuyRequest::MALL, 901, 6, 0, 3}, "01 85 03 00 00 06 00 00 00 00 03"},
        // a refresh-store goods bought whole
        {{ItemBuyRequest::REFRESH, 110000002, 3, 5, 1}, "03 82 77 8E 06 03 00 00 00 01"},
    };
    for (const auto& c : cases) {
        rt::Facade::getInstance().send(PacketConst::ITEM_BUY_S, c.body);
        // One exact entry per case also proves that a send writes a single request.
        EXPECT_EQ(sent(), (std::vector<std::string>{"324: " + c.bytes})) << int(c.body.fromType);
    }
}

TEST_F(MallPurchaseTest, BuyBackAndPaidRefreshRequests) {
    // 258 is 0x0102, so its two low bytes differ and the expected 02 01 00 00 pins the byte order.
    rt::Facade::getInstance().send(PacketConst::ITEM_RECYCLE_BUY_S, 258);
    store->refresh();
    EXPECT_EQ(sent(), (std::vector<std::string>{"335: 02 01 00 00", "493: "}));
}

TEST_F(MallPurchaseTest, ARankChangeListsTheHonourTabAgainOnlyWhileItIsListed) {
    auto rank = [&](int32_t id) { socket->feed(PacketBytes().i32(id).frame(PacketConst::MILITARY_RANK)); };
    // Type 8 must be the current type, since the rank reply relists only while the honour goods
    // are the ones listed.
    mall->getListByType(8, false);
    rank(3);
    EXPECT_EQ(listed(), (std::vector<std::string>{"type 8"}));
    rank(3);
    EXPECT_EQ(listed().size(), 1u) << "the same rank again changes nothing";
    // Tab 0 is type 1, so the next rank change, though real, has nothing to relist.
    mall->getListByType(0);
    rank(6);
    EXPECT_EQ(listed().size(), 1u) << "another tab is listed";
}

TEST_F(MallPurchaseTest, BuyAndUseCallsBackOnlyWhenTheGoldCovers) {
    // 120000001 sells for 10 gold a unit (bundle price 10 for 1).
    int calls = 0;
    bool flag = false;
    // Three units at 10 gold each need 30. The purses of 29 and 30 below test both sides of that
    // limit, and the exact amount is enough.
    QuickBuyBody body{"升级", 3, ItemXmlUtil::createItemById(120000001, -1), [&](bool f) { ++calls, flag = f; }, {}};
    valuesOf(*generals->selfGeneral()).gold = 29;
    rt::Facade::getInstance().send(EventConst::BUY_AND_USE, body);
    EXPECT_EQ(calls, 0);
    // Too little gold leads to a notice instead of the callback.
    EXPECT_EQ(notices->count(EventConst::SYSTEM_MESSAGE_ADD), 1u);
    valuesOf(*generals->selfGeneral()).gold = 30;
    rt::Facade::getInstance().send(EventConst::BUY_AND_USE, body);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(flag);
    // Sold for no gold: no price, nothing bought, no notice.
    body.item = ItemXmlUtil::createItemById(210000008, -1);
    rt::Facade::getInstance().send(EventConst::BUY_AND_USE, body);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(notices->count(EventConst::SYSTEM_MESSAGE_ADD), 1u);
}

TEST_F(MallPurchaseTest, RefreshGoodsPricesFlagsAndTime) {
    EXPECT_EQ(store->refreshTime(), StoreProxy::NO_TIME) << "before the first list";
    PacketBytes body;
    // Announces four goods, of which three are kept. The unknown one must still be read in full,
    // or the goods and the time after it would be misread.
    body.i32(4);
    body.i32(110000001).i32(3).i32(100).boolean(false);  // 3 units for 100: 33 each
    body.i32(999999999).i32(1).i32(5).boolean(false);    // no such item: read and dropped
    body.i32(110000002).i32(0).i32(50).boolean(true);    // a count of 0: unit price 0
    body.i32(120000001).i32(10).i32(25).boolean(false);
    // Hour and minute follow the goods; each is padded to two digits, giving 07:05.
    body.i32(7).i32(5);
    socket->feed(body.frame(PacketConst::REFRESH_STORE_INIT));
    // A copy of the list, but its entries point to the store's own records, so the update fed
    // further down is visible through it.
    const auto goods = store->getSpecialItems(StoreProxy::REFRESH_TYPE);
    ASSERT_EQ(goods.size(), 3u);
    // The reply carries the price of the whole stack, and the unit price is the integer quotient:
    // 100 / 3 gives 33, and 25 / 10 below gives 2. The count of 0 must skip the division.
    EXPECT_EQ(goods[0]->item->junpiaoPrice, 33);
    EXPECT_EQ(goods[0]->item->currentStack, 3);
    EXPECT_EQ(goods[0]->item->containerType, ContainerType::STORE);
    EXPECT_EQ(goods[0]->item->sellType, 1);
    EXPECT_EQ(goods[1]->item->junpiaoPrice, 0);
    EXPECT_TRUE(goods[1]->hasBuy);
    EXPECT_EQ(goods[2]->item->junpiaoPrice, 2);
    EXPECT_EQ(store->refreshTime(), "07:05");
    EXPECT_EQ(StoreProxy::twoDigits(23), "23");

    // The update names the goods by item id and sets its bought flag; the price and the place in
    // the list are not part of it.
    socket->feed(PacketBytes().i32(120000001).boolean(true).frame(PacketConst::REFRESH_STORE_UPDATE));
    EXPECT_TRUE(goods[2]->hasBuy);
    socket->feed(PacketBytes().i32(130000001).boolean(true).frame(PacketConst::REFRESH_STORE_UPDATE));
    EXPECT_EQ(store->getSpecialItems(StoreProxy::REFRESH_TYPE).size(), 3u) << "goods not held: nothing changes";
}

TEST_F(MallPurchaseTest, BuyBackListsTheNewestFirst) {
    inBag(110000001, 2, 5);
    auto medal = inBag(210000009, 3, 1);
    // A sale reply names the bag slot, the count, the money and an index. The index identifies the
    // entry from then on, and the removal below uses it instead of the slot.
    auto sold = [&](int16_t slot, int32_t count, int32_t money, int32_t index) {
        socket->feed(PacketBytes().i16(slot).i32(count).i32(money).i32(index).frame(PacketConst::ITEM_RECYCLE_ADD));
    };
    sold(2, 5, 40, 11);
    sold(3, 1, 900, 12);
    // The store takes the item from the bag by its slot, so with nothing in slot 7 there is no
    // item to list.
    sold(7, 1, 1, 13);  // an empty slot adds nothing
    auto back = store->getSpecialItems(StoreProxy::RECYCLE_TYPE);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->item->recycleIndex, 12);
    EXPECT_EQ(back[0]->item, medal) << "equipment keeps its record";
    EXPECT_EQ(back[1]->item->recycleIndex, 11);
    // The first-aid kit is still in bag slot 2. A separate record lets the sold entry take its own
    // count, money and container without changing the one in the bag.
    EXPECT_NE(back[1]->item, bag->findItemByIndex(2)) << "another item is a fresh record";
    EXPECT_EQ(back[1]->item->currentStack, 5);
    EXPECT_EQ(back[1]->item->recycleMoney, 40);
    EXPECT_EQ(back[1]->item->containerType, ContainerType::ITEM_RECYCLE);
    socket->feed(PacketBytes().i32(12).frame(PacketConst::ITEM_RECYCLE_REMOVE));
    // No entry has index 99, so this removal must leave the remaining one in place.
    socket->feed(PacketBytes().i32(99).frame(PacketConst::ITEM_RECYCLE_REMOVE));
    // Fetched again because back is a copy of the list and still holds the removed entry.
    back = store->getSpecialItems(StoreProxy::RECYCLE_TYPE);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->item->recycleIndex, 11);
}

TEST_F(MallPurchaseTest, StoreTabsFromTheConfiguration) {
    // Taken by reference so that its address can be compared below: a second call with the same
    // store and tab must return the same kept list, not a new one.
    const auto& drugs = store->getStoreItems(1, 2);
    ASSERT_EQ(drugs.size(), 2u);
    EXPECT_EQ(drugs[0]->item->id, 120000001);
    EXPECT_EQ(drugs[0]->item->currentStack, 10);
    EXPECT_EQ(drugs[0]->item->containerType, ContainerType::STORE);
    EXPECT_EQ(&store->getStoreItems(1, 2), &drugs) << "kept under \"1_2\"";
    EXPECT_EQ(store->getStoreItems(2, 2).size(), 1u) << "120000002 is sold in both stores";
    // A type that is neither the refresh nor the buy-back list gives an empty result.
    EXPECT_TRUE(store->getSpecialItems(4).empty());
}

}  // namespace
