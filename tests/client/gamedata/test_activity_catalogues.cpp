// Activity, reward and corps catalogues: the reward-list forms, the currency
// items appended to them, and the record fields.
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "VO/ContainerType.h"
#include "VO/Poker/CollectionPokerVO.h"
#include "xmlUtils/ActiveAwardXmlUtild.h"
#include "xmlUtils/ActivePerdayXmlUtild.h"
#include "xmlUtils/CharacterActiveXmlUtild.h"
#include "xmlUtils/CollectionCardUtild.h"
#include "xmlUtils/CorpsActiviteXmlUtild.h"
#include "xmlUtils/CorpsAdoreCfgUtild.h"
#include "xmlUtils/ExchangeExploitXmlUtild.h"
#include "xmlUtils/GamePublicXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/LoginRewardXmlUtild.h"
#include "xmlUtils/MessFightSenceXmlUtild.h"
#include "xmlUtils/RechargeGiftXmlUtild.h"
#include "xmlUtils/SignInAwardXmlUtild.h"

namespace {
// Each item as "id x stack".
std::vector<std::string> stacks(const std::vector<ItemVoPtr>& items) {
    // Order is kept and counts are spelled out, so one comparison pins ids, stack sizes and
    // sequence together: id 1001 with a stack of 2 becomes "1001x2". Items are dereferenced
    // unchecked, so the list must hold no null pointer.
    std::vector<std::string> list;
    for (const auto& item : items) list.push_back(std::to_string(item->id) + "x" + std::to_string(item->currentStack));
    return list;
}
using Texts = std::vector<std::string>;
// The currency items are ordinary item ids taken from ItemXmlUtil, so the expected texts follow
// those constants if they change.
const std::string kGift = std::to_string(ItemXmlUtil::GIFT_CONST);
const std::string kMoney = std::to_string(ItemXmlUtil::MONEY_CONST);
const std::string kCash = std::to_string(ItemXmlUtil::CASH_CONST);
}  // namespace

// The inherited notices and trace are built before SetUp switches the root, so reads made in a
// test body are recorded from the first one on.
class ActivityCatalogues : public CatalogueRoot {};

TEST_F(ActivityCatalogues, LoginGiftsWithTheirCurrencyItems) {
    const auto gifts = LoginRewardXmlUtild::createAllGift();
    ASSERT_EQ(gifts.size(), 5u);
    EXPECT_EQ(gifts[0]->id, 1);
    EXPECT_EQ(gifts[0]->day, 3) << "file order; the gift proxy sorts by day";
    EXPECT_EQ(gifts[0]->name, "第3天");
    EXPECT_EQ(gifts[0]->desc, "三天");
    EXPECT_FALSE(gifts[0]->isExtra);
    // Currency comes after the listed items: two parsed rewards, then the money amount as the
    // stack of one more item. The extra parentheses keep the preprocessor from splitting the macro
    // arguments at the commas inside the braces.
    EXPECT_EQ(stacks(gifts[0]->item), (Texts{"1001x2", "1002x5", kMoney + "x100"}));
    EXPECT_EQ(gifts[0]->item[0]->limitedType, 1) << "the third part is the time-limit type";
    EXPECT_EQ(gifts[0]->item[0]->containerType, ContainerType::MALL);
    EXPECT_EQ(gifts[0]->item[1]->limitedType, -1);

    // The gift member is an index into the returned vector, not a gift id; gifts[0] has id 1, so
    // the two differ by one there.
    struct Case {
        const char* what;
        size_t gift;
        Texts items;
    };
    // The braced list lives until the loop ends, so binding the cases by reference is valid.
    for (const Case& c : {
             Case{"item 0 and 50 vouchers", 1, {kGift + "x50"}},
             Case{"a trailing ';' and the power columns in order",
                  2,
                  {"1001x1", std::to_string(ItemXmlUtil::PHYSICAL_POWER_CONST) + "x5",
                   std::to_string(ItemXmlUtil::HANDBOMB_POWER_CONST) + "x6",
                   std::to_string(ItemXmlUtil::HANDBOMB_SHELL_CONST) + "x7"}},
             Case{"item -1 and no amounts", 3, {}},
             Case{"an item without row is left out", 4, {"1002x1"}},
         }) {
        // EXPECT lets the loop go on after a mismatch, and the streamed text tells which case
        // failed.
        EXPECT_EQ(stacks(gifts[c.gift]->item), c.items) << c.what;
    }
    EXPECT_TRUE(gifts[3]->isExtra);
    // A reward that names an unknown item leaves a diagnostic line with the table and the id,
    // while the notice list stays empty. The gift itself is still returned with its remaining
    // items.
    EXPECT_TRUE(trace.contains("config/logingcfg.txt names item 9999"));
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(ActivityCatalogues, SignInCardsTiersAndSchedule) {
    // These records are held by value, unlike the pointer lists read further down. A card without
    // usable items still counts, so the size is 2 although the second list is empty.
    const auto signIn = SignInAwardXmlUtild::getAllSignInAward();
    ASSERT_EQ(signIn.size(), 2u);
    EXPECT_EQ(signIn[0].count, 2);
    EXPECT_EQ(stacks(signIn[0].items), (Texts{"1001x2", "1002x3"}));
    EXPECT_TRUE(signIn[1].items.empty());

    const auto cards = CharacterActiveXmlUtild::getAllCharacterActive();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->day, 1);
    EXPECT_EQ(cards[0]->type, 4);
    EXPECT_EQ(cards[0]->pic, 11);
    EXPECT_EQ(cards[0]->desc, "成功率<b>+10%</b>");
    EXPECT_EQ(cards[0]->tip, "<i>全天</i>");
    EXPECT_EQ(stacks(cards[0]->awards), Texts{"1002x10"});
    EXPECT_EQ(stacks(cards[1]->awards), (Texts{"1001x1", "2001x1"})) << "equipment is a reward of any kind";

    // Tiers without awards stay in the result. Dropping them would shift the indices that the
    // checks below rely on.
    const auto tiers = ActiveAwardXmlUtild::getAllAward();
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[1]->preActive, 30);
    EXPECT_EQ(tiers[1]->nActive, 60);
    EXPECT_EQ(stacks(tiers[0]->awards), Texts{"1001x2"}) << "an empty award1";
    EXPECT_EQ(tiers[0]->awards[0]->limitedType, 1);
    EXPECT_TRUE(tiers[1]->awards.empty()) << "two parts, and an item without row";
    EXPECT_EQ(stacks(tiers[2]->awards), (Texts{"2001x1", "1002x3"}));

    // The record is asserted before its fields are read, because a lookup by id answers null for
    // an unknown id, as id 7 shows below. That miss sends no notice.
    auto boss = ActivePerdayXmlUtild::createActiveById(2);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->type, 10);
    EXPECT_EQ(boss->time, "<i>20:00</i>");
    EXPECT_EQ(boss->condition, "<b>30级</b>");
    // parm is kept as text while star and openIndex are numbers, so a caller that wants a number
    // from it has to convert it.
    EXPECT_EQ(boss->parm, "1200");
    EXPECT_EQ(boss->star, 5);
    EXPECT_EQ(boss->openIndex, 16);
    EXPECT_EQ(stacks(boss->awards), (Texts{"1001x1", "1002x2"}));
    auto daily = ActivePerdayXmlUtild::createActiveById(1);
    EXPECT_EQ(daily->name, "<b>日常</b>");
    EXPECT_TRUE(daily->awards.empty());
    EXPECT_FALSE(ActivePerdayXmlUtild::createActiveById(7));
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(ActivityCatalogues, RechargeGiftsKeepOnlyThePlayersOwnPieces) {
    // The argument decides which equipment remains: 10001 keeps 2101, 10002 keeps 2102, and 0
    // matches neither. The plain item 1001 is in all three results.
    const auto tiers = RechargeGiftXmlUtild::getVos(10001);
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0]->name, "<b>100</b>");
    EXPECT_EQ(tiers[0]->img, "1");
    EXPECT_EQ(tiers[0]->rechargecash, 100);
    EXPECT_EQ(stacks(tiers[0]->items), (Texts{"2101x1", "1001x2"})) << "cash, gift and moeny all 0 add nothing";
    // Cash comes before money in the list, each with its amount as the stack; the gift column adds
    // nothing between them.
    EXPECT_EQ(stacks(tiers[1]->items), (Texts{kCash + "x100", kMoney + "x5"})) << "an empty gift counts as 0";
    EXPECT_EQ(stacks(RechargeGiftXmlUtild::getVos(10002)[0]->items), (Texts{"2102x1", "1001x2"}));
    EXPECT_EQ(stacks(RechargeGiftXmlUtild::getVos(0)[0]->items), Texts{"1001x2"});
}

TEST_F(ActivityCatalogues, ExchangeStagesCorpsAndCards) {
    const auto offers = ExchangeExploitXmlUtild::getAllExchangeDatas();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1]->addExploit, 300);
    EXPECT_EQ(offers[1]->costType, 3);
    EXPECT_EQ(offers[1]->costCount, 20);
    EXPECT_EQ(offers[1]->vipLevel, 5);
    EXPECT_EQ(offers[1]->vipTip, "VIP<b>5</b>");
    EXPECT_EQ(offers[0]->normalTip, "<b>军票</b>");

    const auto stages = MessFightSenceXmlUtild::getAllMessFightSence();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->name, "<b>海滩</b>");
    EXPECT_EQ(stages[0]->funDesc, "<i>击杀</i>");
    // The opening days stay one comma-separated text; splitting them is left to the reader of the
    // record.
    EXPECT_EQ(stages[0]->openDay, "1,3,5");
    EXPECT_EQ(stages[0]->openDayTip, "<b>周一</b>");
    EXPECT_EQ(stages[1]->unlockPoint, 500);
    EXPECT_EQ(stages[1]->nextPoint, 1500);

    // Without pairs both records are still returned, with an opening level of 0.
    const auto noPairs = CorpsActiviteXmlUtild::getVOs({});
    ASSERT_EQ(noPairs.size(), 2u);
    EXPECT_EQ(noPairs[0]->openLevel, 0);
    EXPECT_EQ(noPairs[0]->desc, "<b>财富</b>");
    EXPECT_EQ(noPairs[1]->desc1, "<i>崇拜</i>");
    // A pair is an id followed by its level, and ids may repeat. The first record matches no pair
    // and keeps 0; the second meets {3, 5} before {3, 7} and takes 5.
    const std::vector<std::array<int32_t, 2>> pairs{{2, 9}, {3, 5}, {3, 7}};
    const auto opened = CorpsActiviteXmlUtild::getVOs(pairs);
    EXPECT_EQ(opened[0]->openLevel, 0);
    EXPECT_EQ(opened[1]->openLevel, 5) << "the first pair of the id";

    // The row is handed out unconverted, so "value" keeps its plus sign and numbers are read as
    // text. An id without row gives a TxtRow that tests false.
    const TxtRow worship = CorpsAdoreCfgUtild::getDataById(3);
    ASSERT_TRUE(worship);
    EXPECT_EQ(worship.view("cost"), "50");
    EXPECT_EQ(worship.view("value"), "+150") << "the raw row";
    EXPECT_FALSE(CorpsAdoreCfgUtild::getDataById(4));

    // Cards are filtered by the requested type and keep their order. A type that no row carries,
    // such as 2 below, yields an empty list and no notice.
    const auto people = CollectionCardUtild::getPoker(CollectionPokerVO::PEOPLE);
    ASSERT_EQ(people.size(), 2u);
    EXPECT_EQ(people[0]->id, 101);
    EXPECT_EQ(people[0]->type, CollectionPokerVO::PEOPLE);
    EXPECT_EQ(people[0]->valuePoint, 12) << "the number before the first colon";
    EXPECT_EQ(people[0]->tip, "<b>攻击</b>");
    EXPECT_EQ(people[0]->maxNum, 5u);
    EXPECT_EQ(people[1]->id, 102);
    const auto scenes = CollectionCardUtild::getPoker(CollectionPokerVO::SCENE);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->valuePoint, 8);
    EXPECT_EQ(scenes[0]->gateID, 1001);
    EXPECT_EQ(scenes[0]->findPath, "<i>通关</i>");
    EXPECT_TRUE(CollectionCardUtild::getPoker(2).empty());
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(ActivityCatalogues, Announcement) {
    EXPECT_EQ(GamePublicXmlUtild::getTitle(), "<b>开服公告</b>");
    EXPECT_EQ(GamePublicXmlUtild::getTime(), "7天");
    EXPECT_EQ(GamePublicXmlUtild::getWebDesc(), "访问<u>论坛</u>");
    EXPECT_EQ(GamePublicXmlUtild::getWebUrl(), "http://forum.example.com/");
    // A line-break tag follows both entries, the last one included, so a reader of this text must
    // expect one at the end.
    EXPECT_EQ(GamePublicXmlUtild::getDesc(), "第一条<b>!<br>第二条<br>");
    // Changing the root in the middle of a test makes the next read go to the new folder; if the
    // text read above stayed cached, the missing file would go unnoticed. TearDown puts the
    // shipped root back.
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/tests/client/gamedata/fixtures/");
    EXPECT_EQ(GamePublicXmlUtild::getDesc(), "") << "a missing announcement";
}
