// The mall catalogue over the shipped tables: listings by type and rank,
// search, the gold price lookup, the limited goods (op 498) and the price
// change (op 326), byte for byte.
#include "MallFixture.h"
#include "view/Mall/MallItemView.h"
#include "xmlUtils/ItemXmlUtil.h"

using malltest::MallFixture;

namespace {

// Flattens the rows in reading order, so a comparison checks membership and sorting together but
// not where the rows were cut; row sizes need their own checks.
std::vector<int32_t> itemIds(const std::vector<MallProxy::Row>& rows) {
    std::vector<int32_t> out;
    for (const auto& row : rows)
        for (const auto& goods : row) out.push_back(goods->itemId);
    return out;
}

// One goods record of op 498 (22 bytes).
PacketBytes record(int32_t id, int32_t itemId, int8_t limitedType, int32_t left, int32_t timeLeft, int8_t currency,
                   int32_t price) {
    return PacketBytes().i32(id).i32(itemId).i8(limitedType).i32(left).i32(timeLeft).i8(currency).i32(price);
}

// The header is three bytes, a kind and a 16-bit count, and the entries follow without lengths of
// their own. Their shape depends on the kind: whole records for 1, 2 and 4, an id as text for 3,
// an id with a remaining count for 5. The count is taken from the vector, so a body that announces
// more than it holds must be built by hand.
PacketBytes limited(int8_t kind, const std::vector<PacketBytes>& entries) {
    PacketBytes b;
    b.i8(kind).i16(int16_t(entries.size()));
    for (const auto& e : entries) b.append(e);
    return b;
}

}  // namespace

TEST_F(MallFixture, CatalogueReadOnFirstUseWithTabsAndPrices) {
    // This first access builds the list. No server goods have arrived yet, so its size must equal
    // that of the configuration.
    const auto& goods = mall->mallItemVos();
    ASSERT_EQ(goods.size(), ItemXmlUtil::mallItemCfgXml()->size());
    // The position in this list is the tab number: tab 1 lists type 2 and tab 3 lists type 7.
    // Later tests that pass a tab to getListByType depend on this order.
    EXPECT_EQ(mall->types(), (std::vector<int32_t>{1, 2, 8, 7}));
    EXPECT_EQ(mall->currentType, 0);
    const MallItemVo& bundle = *goods[1];  // 野战医疗箱: 120 for 10, gold price 15
    // Catalogue goods carry -1 here, while server goods carry the id from their record. Tests use
    // this to tell the two apart.
    EXPECT_EQ(bundle.Id, -1);
    // The price is per unit: 120 for a bundle of 10 gives 12. The cost price beside it is the
    // item's own gold price.
    EXPECT_EQ(bundle.price, 12);
    EXPECT_EQ(bundle.costPrice, 15);
    EXPECT_EQ(bundle.typeStr, " 金条");
    EXPECT_EQ(goods[2]->typeStr, " 礼券");
    EXPECT_EQ(goods[5]->typeStr, " 军票");
    EXPECT_EQ(goods[6]->typeStr, " 荣誉");
    EXPECT_EQ(bundle.containerType, 5);
}

// A goods the shipped catalogue marks as a sale shows its sale figure
// against the item's own price in that currency: that price must be there,
// or the mark reads "0.00".
TEST_F(MallFixture, EveryShippedSaleHasThePriceItIsMeasuredAgainst) {
    // Counted so that the test cannot pass merely because the table holds no sale at all.
    int sales = 0;
    for (const auto& goods : mall->mallItemVos()) {
        if (!goods->isSale) continue;
        ++sales;
        SCOPED_TRACE(goods->itemId);
        EXPECT_GT(goods->costPrice, 0);
        EXPECT_NE(MallItemView::saleText(goods->costPrice, goods->price), "0.00");
    }
    EXPECT_GT(sales, 0);
}

TEST_F(MallFixture, FindByItemIdCases) {
    // A server goods of the first-aid kit sold for gold comes after the
    // catalogue's own.
    socket->feed(limited(2, {record(42, 110000001, -1, 0, 0, 3, 1)}).frame(PacketConst::MALL_LIMITED_INFO));
    ASSERT_TRUE(mall->getMallById(42));
    struct Case {
        const char* what;
        int32_t itemId;
        int32_t currency;
        int32_t wantPrice;  // -1: none
        // Not read when wantPrice is -1, because the loop moves on before comparing ids; the zeros
        // in those cases are only fillers.
        int32_t wantId;
    };
    const Case cases[] = {
        {"catalogue goods before the server's", 110000001, 3, 5, -1},
        {"honour-only item, default gold", 210000008, 3, -1, 0},
        {"honour-only item, asked for honour", 210000008, 4, 800, -1},
        {"unknown item", 999, 3, -1, 0},
        {"gold goods of an item also sold for army votes", 120000002, 3, 20, -1},
        {"its army-vote goods", 120000002, 1, 600, -1},
        {"mount and zippo material in gold", 120000001, 3, 10, -1},
        {"forging material bundle, unit price", 120000003, 3, 30, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto goods = mall->findByItemId(c.itemId, c.currency);
        // A miss comes back as an empty pointer, so the case must end here, before the goods is
        // dereferenced.
        if (c.wantPrice < 0) {
            EXPECT_FALSE(goods);
            continue;
        }
        ASSERT_TRUE(goods);
        EXPECT_EQ(goods->price, c.wantPrice);
        EXPECT_EQ(goods->Id, c.wantId);
        EXPECT_EQ(goods->currencyType, c.currency);
    }
    EXPECT_EQ(mall->findByItemId(110000001)->price, 5) << "gold is the default currency";
}

TEST_F(MallFixture, ListingSortsOnTheKeysAndCutsRowsOfTwo) {
    auto rows = mall->getListByType(1);  // tab 1: type 2
    EXPECT_EQ(mall->currentType, 2);
    // Item 120000002 appears twice because a listing keeps one entry per currency, unlike a
    // search. Eight entries cut in twos give the four rows asserted next, and entry n sits at row
    // n / 2, column n % 2: rows[1][0] is the third entry.
    EXPECT_EQ(itemIds(rows), (std::vector<int32_t>{140000001, 120000003, 120000002, 120000002, 120000001, 110000003,
                                                   110000001, 110000002}));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][1]->isSale, 1) << "the sale mark before the price";
    EXPECT_EQ(rows[1][0]->price, 600) << "the dearer first among equals";
    EXPECT_EQ(rows[1][1]->price, 20);
    auto first = mall->getListByType();
    EXPECT_EQ(mall->currentType, 1);
    ASSERT_EQ(first.size(), 2u) << "three goods: a row of two and a row of one";
    EXPECT_EQ(first[1].size(), 1u);
    // A tab out of range returns no rows and leaves the current type alone, so it is still 1 from
    // the listing before.
    EXPECT_TRUE(mall->getListByType(9).empty()) << "a tab beyond the tabs";
    EXPECT_EQ(mall->currentType, 1);
    // With false as second argument the number is a mall type, not a tab. Type 7 has no goods
    // until the server sends some, yet it still becomes the current type.
    EXPECT_TRUE(mall->getListByType(7, false).empty());
    EXPECT_EQ(mall->currentType, 7) << "a mall type taken as it is";
}

TEST_F(MallFixture, HonourGoodsFollowTheRank) {
    struct Case {
        uint32_t rank;
        std::vector<int32_t> items;
        // 1 marks a goods shown but locked, 2 one that can be bought. Below its showing rank a
        // goods is left out of the list, so it has no state. At rank 4 the first medal is past 3
        // and gives 2, while the second has just appeared and gives 1.
        std::vector<int32_t> states;
    };
    // 铁十字勋章: buyable from rank 3, shown locked from 1, sort index 2;
    // 荣誉勋章: from 6, locked from 4, sort index 1.
    const Case cases[] = {
        {0, {}, {}},
        {1, {210000008}, {1}},
        {2, {210000008}, {1}},
        {3, {210000008}, {2}},
        {4, {210000008, 210000009}, {2, 1}},
        {6, {210000008, 210000009}, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The rank is set straight on the proxy, without a rank reply, so the listing below has to
        // work out the states from the current rank each time it is called.
        ranks->currentID = c.rank;
        auto rows = mall->getListByType(8, false);
        EXPECT_EQ(itemIds(rows), c.items);
        std::vector<int32_t> states;
        for (const auto& row : rows)
            for (const auto& g : row) states.push_back(g->rankState);
        EXPECT_EQ(states, c.states);
    }
    // The last case left the rank at 6, so the description is still filled in for a goods that can
    // already be bought.
    EXPECT_EQ(mall->findByItemId(210000008, 4)->rankDesc, "军衔达到<font color='#ff0000'>上士</font>可购买");
}

TEST_F(MallFixture, SearchKeepsOneGoodsPerItem) {
    // Sets the current type to 2 first, so that the check further down can show the searches did
    // not change it.
    mall->getListByType(1);
    auto rows = mall->search("钢");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][0]->itemId, 120000002);
    EXPECT_EQ(rows[0][0]->currencyType, 1) << "the first goods of the item in catalogue order";
    EXPECT_EQ(rows[0][1]->itemId, 120000001);
    EXPECT_TRUE(mall->search("不存在的名字").empty());
    EXPECT_EQ(mall->currentType, 2) << "a search leaves the listed type";
    // Rank 0 is below the showing rank of both medals, so a search must hide them just as the
    // honour listing does.
    ranks->currentID = 0;
    EXPECT_TRUE(mall->search("勋章").empty()) << "hidden honour goods are skipped";
}

TEST_F(MallFixture, LimitedGoodsKinds) {
    // Later sizes are compared with this baseline, so the test does not depend on how many rows
    // the shipped table has.
    const size_t catalogue = mall->mallItemVos().size();
    // Remaining counts before the list: the latest remembered one wins.
    socket->feed(limited(5, {PacketBytes().i32(42).i32(3)}).frame(PacketConst::MALL_LIMITED_INFO));
    // The middle record names an item that does not exist. Its 22 bytes must still be consumed, or
    // record 44 would be read from the wrong offset.
    const PacketBytes list = limited(1, {record(42, 110000002, 0, 9, 0, 3, 7), record(43, 999, 2, 1, 1, 3, 1),
                                         record(44, 130000001, 1, -1, 600, 2, 30)});
    EXPECT_EQ(list.size(), 3u + 3 * 22);
    socket->feed(list.frame(PacketConst::MALL_LIMITED_INFO));
    ASSERT_EQ(mall->mallItemVos().size(), catalogue + 2) << "the unknown item is read whole and dropped";
    auto g42 = mall->getMallById(42);
    ASSERT_TRUE(g42);
    // The list says 9 left, but the count of 3 remembered for id 42 before the list arrived takes
    // precedence.
    EXPECT_EQ(g42->item->limitedParameter, 3);
    EXPECT_EQ(g42->item->limitedType, 0);
    // The record's currency decides which price field of the item is filled: 3 fills this one, and
    // 2 fills liquanPrice, as goods 44 shows.
    EXPECT_EQ(g42->item->jintiaoPrice, 7);
    EXPECT_EQ(g42->price, 7);
    EXPECT_EQ(g42->costPrice, 0);
    EXPECT_EQ(g42->num, 1);
    EXPECT_EQ(g42->typeStr, " 金条");
    EXPECT_EQ(g42->mallTypes, (std::vector<int32_t>{7, 10000}));
    EXPECT_EQ(g42->item->containerType, 5);
    auto g44 = mall->getMallById(44);
    ASSERT_TRUE(g44);
    // Goods 44 has limited type 1, and its time left of 600 lands in this second parameter; goods
    // 42, of type 0, has its remaining count in limitedParameter.
    EXPECT_EQ(g44->item->limitedParameter1, 600);
    EXPECT_EQ(g44->item->liquanPrice, 30);
    EXPECT_EQ(g44->typeStr, " 礼券");

    // Id 42 is held, so its goods changes in place and the pointer taken earlier sees it. Id 77 is
    // not held, so its count is only remembered.
    socket->feed(
        limited(5, {PacketBytes().i32(42).i32(1), PacketBytes().i32(77).i32(5)}).frame(PacketConst::MALL_LIMITED_INFO));
    EXPECT_EQ(g42->item->limitedParameter, 1);
    // The two vectors run in parallel, id and count at the same index. The entry for 42 was
    // overwritten from 3 to 1, not appended.
    EXPECT_EQ(mall->temp_updateLimitedIds, (std::vector<int32_t>{42, 77})) << "one remembered count per id";
    EXPECT_EQ(mall->temp_updateLimitedPrices, (std::vector<int32_t>{1, 5}));
    socket->feed(list.frame(PacketConst::MALL_LIMITED_INFO));
    EXPECT_EQ(mall->mallItemVos().size(), catalogue + 2) << "a full list replaces the server goods only";
    // Looked up again because the full list replaces the server goods, so g42 may no longer be the
    // held record. The remembered 1 again beats the 9 in the list.
    EXPECT_EQ(mall->getMallById(42)->item->limitedParameter, 1);

    // One goods per id: an add of a held id replaces it, as an update does;
    // a remove takes it.
    socket->feed(limited(2, {record(44, 140000001, -1, 0, 0, 3, 2), record(0, 110000001, -1, 0, 0, 3, 2)})
                     .frame(PacketConst::MALL_LIMITED_INFO));
    EXPECT_EQ(mall->mallItemVos().size(), catalogue + 3);
    EXPECT_EQ(mall->getMallById(44)->itemId, 140000001);
    // An update of an id that is not held, 45 here, adds it; 44 is replaced, so the total again
    // grows by one.
    socket->feed(limited(4, {record(44, 110000003, -1, 0, 0, 3, 4), record(45, 110000003, -1, 0, 0, 4, 9)})
                     .frame(PacketConst::MALL_LIMITED_INFO));
    EXPECT_EQ(mall->mallItemVos().size(), catalogue + 4);
    EXPECT_EQ(mall->getMallById(44)->itemId, 110000003);
    // Only "44" matches a held goods. If the last text were parsed as 0, goods 0 would disappear,
    // which is why it was added above.
    socket->feed(limited(3, {PacketBytes().text("44"), PacketBytes().text("1234"), PacketBytes().text("坏")})
                     .frame(PacketConst::MALL_LIMITED_INFO));
    EXPECT_EQ(mall->mallItemVos().size(), catalogue + 3);
    EXPECT_TRUE(mall->getMallById(0)) << "a text that is not a number removes nothing";
    EXPECT_FALSE(mall->getMallById(44));
    EXPECT_TRUE(listed().empty()) << "the limited tab is not listed";
}

TEST_F(MallFixture, LimitedGoodsRelistTheLimitedTabAndShortBodiesChangeNothing) {
    mall->getListByType(3);
    ASSERT_EQ(mall->currentType, 7);
    const size_t before = mall->mallItemVos().size();
    socket->feed(limited(9, {}).frame(PacketConst::MALL_LIMITED_INFO));
    EXPECT_EQ(listed(), (std::vector<std::string>{"type 7"})) << "another kind changes nothing but still relists";
    PacketBytes shortBody;
    // Announces two records but holds one whole one and the four id bytes of the next. The
    // complete record must not be applied either.
    shortBody.i8(1).i16(2).append(record(50, 110000001, -1, 0, 0, 3, 1)).i32(51);
    socket->feed(shortBody.frame(PacketConst::MALL_LIMITED_INFO));
    EXPECT_EQ(mall->mallItemVos().size(), before);
    EXPECT_FALSE(mall->getMallById(50));
    // Still the one relist from kind 9: a body that fails to read triggers none.
    EXPECT_EQ(listed().size(), 1u);
    EXPECT_TRUE(trace.contains("MALL_LIMITED_INFO")) << "one line names the reply";
}

TEST_F(MallFixture, PriceChangeOfOneCurrency) {
    mall->getListByType(1);  // type 2
    auto gold = mall->findByItemId(120000002, 3);
    auto votes = mall->findByItemId(120000002, 1);
    ASSERT_TRUE(gold && votes);
    const PacketBytes body = PacketBytes().i32(120000002).i8(3).i32(17);
    EXPECT_EQ(body.size(), 9u);
    socket->feed(body.frame(PacketConst::SET_PRICE));
    // The change is made on the held goods themselves, so the pointers fetched before the reply
    // show it, and only for the currency named in the body.
    EXPECT_EQ(gold->price, 17);
    EXPECT_EQ(gold->discountPrice, 17);
    EXPECT_EQ(gold->costPrice, 0) << "left as it was";
    EXPECT_EQ(votes->price, 600);
    EXPECT_EQ(listed(), (std::vector<std::string>{"tab 1"}));

    // Goods built later from the configuration carry the new price.
    socket->feed(PacketBytes().i32(110000001).i8(3).i32(3).frame(PacketConst::SET_PRICE));
    // A goods made from the configuration shows that the reply also changed the configured price,
    // not just the goods in the list. The cost price stays at 5, so the new 3 can be seen against
    // it.
    auto fresh = ItemXmlUtil::createMallVoByItemId(110000001);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->discountPrice, 3);
    EXPECT_EQ(fresh->price, 3);
    EXPECT_EQ(fresh->costPrice, 5);
    EXPECT_EQ(listed().size(), 2u);

    // Not under the listed type: no relist; not sold for that currency: ignored.
    socket->feed(PacketBytes().i32(130000001).i8(3).i32(40).frame(PacketConst::SET_PRICE));
    EXPECT_EQ(mall->findByItemId(130000001)->price, 40);
    socket->feed(PacketBytes().i32(130000001).i8(2).i32(1).frame(PacketConst::SET_PRICE));
    socket->feed(PacketBytes().i32(999).i8(3).i32(1).frame(PacketConst::SET_PRICE));
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_FALSE(mall->findByItemId(130000001, 2));
}
