// The welfare state: the activity, login-day and recharge pushes read byte
// for byte into GiftProxy, the claim limit and the state maps as tables,
// the claim requests' bytes, and the claimable tests with the HUD welfare
// button.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "TraceCapture.h"
#include "VO/PlayerValues.h"
#include "WelfareFixture.h"
#include "rt/core/Settings.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

using hud::Fields;
using hud::Sent;

namespace welfaretest {
namespace {

// The states come out in list order, so an expected vector reads tier by tier. For activities 2 is
// claimed, 3 claimable, 4 not yet, 5 closed by the claim limit and 0 an unknown code; 1 turns up
// for an unclaimed tier of an added activity that is not claimable.
std::vector<int32_t> states(const ActivitieVO& activity) {
    std::vector<int32_t> out;
    for (const auto& tier : activity.giftArr) out.push_back(tier->state);
    return out;
}

// With no list held the result is an empty vector, so a test without a list reply fails in its
// comparison and not on a null pointer. Login days use 1 for a day gone by, 2 claimed, 3 claimable
// and 4 to come.
std::vector<int32_t> loginStates(const GiftProxy& gifts) {
    std::vector<int32_t> out;
    if (gifts.giftListModel)
        for (const auto& gift : gifts.giftListModel->items()) out.push_back(gift->state);
    return out;
}

// Recharge tiers have a scale of their own: 0 is below the threshold, 1 claimable and 2 claimed. A
// claimable tier is therefore 1 here but 3 in the two helpers above, and expected vectors cannot
// be carried over.
std::vector<int32_t> rechargeStates(GiftProxy& gifts) {
    std::vector<int32_t> out;
    for (const auto& tier : gifts.rechargeGifts().items()) out.push_back(tier->state);
    return out;
}

// The body of the login-day and recharge lists: an int, then n ints.
PacketBytes valueAndIds(int32_t value, const std::vector<int32_t>& ids) {
    PacketBytes p;
    // The count is taken from the vector and written as 32 bits, so it always agrees with the ids
    // that follow.
    p.i32(value).i32(int32_t(ids.size()));
    for (int32_t id : ids) p.i32(id);
    return p;
}

// TEST_F takes its suite name from the class, so an empty subclass is enough to give these tests a
// suite of their own on the shared fixture.
class WelfareState : public WelfareTest {};

TEST_F(WelfareState, TheActivityListIsReadWholeWithItsEntriesDiscountAndClaimLimit) {
    enter();
    // A starting value that no expectation uses, so the 8000 checked below can only have come from
    // the reply.
    TaskAramGroupDataXmlUtild::discount = 1;
    // The second activity shows the code mapping without the limit in the way: it allows 3 claims
    // and has none, so code 3 stays claimable and code 7, which is not a known code, becomes 0.
    const PacketBytes body = activityList(
        60, {{101,
              "开服礼包",
              false,
              1,
              {{11, 1, 3, {110000001}, 20, 1000, "[b]VIP[/b]"}, {12, 1, 1, {}, 0, 0}, {13, 13, 2, {}, 0, 0, "", 8000}}},
             {102, "充值返利", true, 3, {{21, 5, 3, {}, 0, 50}, {22, 2, 7, {}, 0, 0}}}});
    reply(0x01F4, body.bytes());

    auto list = gifts()->actiivtieListModel;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    const ActivitieVO& first = *list->at(0);
    EXPECT_EQ(first.id, 101);
    EXPECT_EQ(first.name, "开服礼包");
    EXPECT_EQ(first.timeStr, "12月29日--1月5日");
    EXPECT_EQ(first.count, 1);
    // Tier 12 was claimed (1 becomes 2): the limit of one turns the others to 5.
    EXPECT_EQ(states(first), (std::vector<int32_t>{5, 2, 5}));
    // Tier 11 arrived as claimable, but canGet goes by the states after the limit was applied, and
    // 5, 2, 5 holds no 3.
    EXPECT_FALSE(first.canGet);
    const auto& entries = first.giftArr[0]->item;
    ASSERT_EQ(entries.size(), 4u) << "the item, the text, the tickets, the money";
    EXPECT_EQ(entries[0]->id, 110000001);
    // The frame builder writes an amount of 2 for every item, whichever tier it is in.
    EXPECT_EQ(entries[0]->currentStack, 2);
    EXPECT_EQ(entries[1]->id, ItemXmlUtil::OPERATOR_ATTRIBUTE_CONST);
    // Square-bracket tags in the tier's text are turned into angle-bracket ones while reading.
    EXPECT_EQ(entries[1]->desc, "<b>VIP</b>");
    EXPECT_EQ(entries[2]->id, ItemXmlUtil::GIFT_CONST);
    EXPECT_EQ(entries[3]->id, ItemXmlUtil::MONEY_CONST);
    EXPECT_EQ(first.giftArr[2]->type, 13u);
    EXPECT_EQ(TaskAramGroupDataXmlUtild::discount, 8000u);

    const ActivitieVO& second = *list->at(1);
    EXPECT_TRUE(second.isRecharge);
    EXPECT_EQ(states(second), (std::vector<int32_t>{3, 0}));
    EXPECT_TRUE(second.canGet);
    // The first int of the body is not part of any activity; it is stored on the player's own
    // general.
    EXPECT_EQ(valuesOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).todayHasPay, 60);

    // A list without a type-13 tier sets the full price again; a short body
    // changes nothing.
    reply(0x01F4, activityList(0, {{103, "x", false, 1, {{31, 1, 3, {}, 0, 0}}}}).bytes());
    EXPECT_EQ(TaskAramGroupDataXmlUtild::discount, 10000u);
    auto whole = activityList(5, {{104, "y", false, 1, {{41, 1, 3, {}, 0, 0}}}}).bytes();
    // The last byte belongs to the state of the only tier, so the body breaks off in its very last
    // field, after the activity and the payment value could already be read.
    whole.pop_back();
    reply(0x01F4, whole);
    ASSERT_EQ(gifts()->actiivtieListModel->size(), 1u);
    EXPECT_EQ(gifts()->actiivtieListModel->at(0)->id, 103);
    // The short body began with 5. The 0 of the reply before it is still here, so nothing may be
    // stored until the whole body has been read.
    EXPECT_EQ(valuesOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).todayHasPay, 0);
}

// The bounds of one reply: tiers past the limit and the activities past
// theirs are read and left out (a discount tier among them still counts),
// a tier builds at most its items, and each bound says so once.
TEST_F(WelfareState, TiersItemsAndActivitiesPastTheirBoundsAreReadAndLeftOut) {
    enter();
    testsupport::TraceCapture traces;
    for (auto [key, value] :
         {std::pair{"welfare.maxTiers", "2"}, {"welfare.maxTierItems", "2"}, {"welfare.maxActivities", "1"}})
        rt::Settings::get().set(key, value);
    const std::vector<int32_t> four = {110000001, 110000001, 110000001, 110000001};
    // With the bounds at 2 tiers, 2 items and 1 activity, tier 13 and activity 102 fall outside.
    // Both carry four items, so the reader must still consume them byte for byte to reach what
    // follows.
    const PacketBytes body = activityList(
        0, {{101, "a", false, 9, {{11, 1, 3, four, 0, 0}, {12, 1, 3, {}, 0, 0}, {13, 13, 3, four, 0, 0, "", 8000}}},
            {102, "b", false, 9, {{21, 1, 3, four, 0, 0}}}});
    reply(0x01F4, body.bytes());
    // The same body again: each bound is passed in both replies, and the trace count of 1 at the
    // end shows that it is reported once and not per reply.
    reply(0x01F4, body.bytes());
    for (const char* key : {"welfare.maxTiers", "welfare.maxTierItems", "welfare.maxActivities"})
        rt::Settings::get().set(key, "");

    auto list = gifts()->actiivtieListModel;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    ASSERT_EQ(list->at(0)->giftArr.size(), 2u);
    // Tier 11 came with four items and the bound keeps the first two places.
    EXPECT_EQ(list->at(0)->giftArr[0]->item.size(), 2u);
    EXPECT_EQ(TaskAramGroupDataXmlUtild::discount, 8000u) << "the discount of the tier left out";
    for (const char* key : {"welfare.maxTiers", "welfare.maxTierItems", "welfare.maxActivities"})
        EXPECT_EQ(traces.count(key), 1u) << key;
}

TEST_F(WelfareState, AddedActivitiesTakeShortIdsAndTheirTiersTwoThreeOrOne) {
    enter();
    PacketBytes p;
    // This packet has a layout of its own: the count and the activity ids are 16 bits wide, the
    // period comes as two texts, and tier ids stay 32 bits.
    p.i16(2);
    for (const auto& [id, claimable] : std::vector<std::pair<int16_t, bool>>{{7, true}, {8, false}}) {
        p.i16(id).text("新活动").boolean(claimable).text("1月1日").text("1月2日").text("说明").i16(2);
        // The closing boolean says whether the tier is claimed. Activity 7 gets tiers 70 and 71,
        // activity 8 gets 80 and 81, and the first of each pair is claimed.
        p.i32(id * 10).i32(4).text("a").i8(1).i32(110000001).i32(3).i8(0).i32(0).i32(500).boolean(true);
        p.i32(id * 10 + 1).i32(4).text("b").i8(0).i32(0).i32(0).boolean(false);
    }
    reply(0x01F5, p.bytes());
    auto list = gifts()->actiivtieListModel;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0)->id, 7);
    EXPECT_EQ(list->at(0)->timeStr, "1月1日--1月2日");
    // A claimed tier is 2 in both activities. An unclaimed one follows the activity's own flag: 3
    // for activity 7, where it is true, and 1 for activity 8, where it is false.
    EXPECT_EQ(states(*list->at(0)), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(states(*list->at(1)), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(list->at(0)->count, 0);
    // An addition does not work out canGet: it is false although tier 71 is at 3. The limit of 0
    // is not applied yet either, or that tier would already be 5.
    EXPECT_FALSE(list->at(0)->canGet);
    // One entry for the item and one for the 500 after it; the 0 before the 500 makes no entry.
    EXPECT_EQ(list->at(0)->giftArr[0]->item.size(), 2u);
    // Two activities came in one packet, yet each of these notes is sent once for the packet, not
    // per activity.
    EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 1u);
    EXPECT_EQ(notes->count(EventConst::ACTIVITIE_MEDIATOR_CHANGE_TAB1_VISIBLE), 1u);
    // A limit of 0: the first change of any tier ends every unclaimed one.
    gifts()->changeActivitieGiftState(71, GiftVO::CAN_GET);
    EXPECT_EQ(states(*list->at(0)), (std::vector<int32_t>{2, 5}));
    EXPECT_FALSE(list->at(0)->canGet);
}

TEST_F(WelfareState, TheDrawStateSkipsAnActivityTheListLacks) {
    enter();
    reply(0x01F4, activityList(0, {{101, "a", false, 2, {{11, 1, 2, {}, 0, 0}, {12, 1, 2, {}, 0, 0}}},
                                   {102, "b", false, 2, {{21, 1, 2, {}, 0, 0}}}})
                      .bytes());
    PacketBytes p;
    p.i32(3);
    // An entry is an activity id, a tier count, then pairs of tier id and boolean. True makes the
    // tier claimable (3), false puts it back to not yet (4).
    p.i32(101).i32(1).i32(12).boolean(true);
    p.i32(999).i32(2).i32(11).boolean(true).i32(21).boolean(true);  // unknown: read and skipped
    // Standing after the unknown activity, this entry is found only if both of that activity's
    // pairs were consumed; stopping early would misread everything from here on.
    p.i32(102).i32(1).i32(21).boolean(false);
    reply(0x01D4, p.bytes());
    const auto& list = *gifts()->actiivtieListModel;
    // Tier 11 was named as true, but under activity 999. It keeps its 4 here, so tiers are looked
    // up inside the activity the entry names and not across the whole list.
    EXPECT_EQ(states(*list.at(0)), (std::vector<int32_t>{4, 3}));
    EXPECT_TRUE(list.at(0)->canGet);
    EXPECT_EQ(states(*list.at(1)), (std::vector<int32_t>{4}));
    EXPECT_FALSE(list.at(1)->canGet);
    EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 1u);
}

TEST_F(WelfareState, ClaimRepliesMapTheStateAndApplyTheLimit) {
    struct Case {
        int32_t wire;                // the reply's state
        int8_t limit;                // the activity's claim limit
        std::vector<int32_t> after;  // tiers 11, 12, 13 (12 claimable, 13 not yet)
    };
    // The reply's codes map as in the list: 1 to 2, 2 to 4, 3 to 3 and others to 0. In the first
    // case tier 11 becomes 2, one claim meets the limit of 1, and tiers 12 and 13 go from 3 and 4
    // to 5. With a limit of 2 they keep their states.
    const std::vector<Case> cases = {
        {1, 1, {2, 5, 5}},  // claimed, the limit reached: the rest can no longer be claimed
        {1, 2, {2, 3, 4}},  // claimed, one more allowed
        {2, 2, {4, 3, 4}}, {3, 2, {3, 3, 4}}, {7, 2, {0, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        enter();
        reply(0x01F4,
              activityList(
                  0, {{101, "a", false, c.limit, {{11, 1, 3, {}, 0, 0}, {12, 1, 3, {}, 0, 0}, {13, 1, 2, {}, 0, 0}}}})
                  .bytes());
        // Notes from entering and from the list are dropped, so the count below belongs to the
        // claim reply alone.
        notes->clear();
        reply(0x01F3, PacketBytes().i32(11).i32(c.wire).bytes());
        EXPECT_EQ(states(*gifts()->actiivtieListModel->at(0)), c.after);
        EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 1u);
        hud::WireTest::TearDown();
        // Each case gets a new client and a new log. SetUp also runs after the last case, because
        // the framework calls TearDown once more when the test ends and needs a client to take
        // down.
        SetUp();
    }
}

TEST_F(WelfareState, TheNotYetPacketAndTheRemovalChangeOnlyTheirIds) {
    enter();
    reply(0x01F4, activityList(0, {{101, "a", false, 3, {{11, 1, 3, {}, 0, 0}, {12, 1, 3, {}, 0, 0}}},
                                   {102, "b", false, 3, {{21, 1, 3, {}, 0, 0}}}})
                      .bytes());
    // The count is 32 bits wide in this packet but 16 in the removal below. Id 99 is in no
    // activity and is passed over, as is 55 in the removal.
    reply(0x01FA, PacketBytes().i32(2).i32(12).i32(99).bytes());
    EXPECT_EQ(states(*gifts()->actiivtieListModel->at(0)), (std::vector<int32_t>{3, 4}));
    reply(0x01F6, PacketBytes().i16(2).i32(101).i32(55).bytes());
    ASSERT_EQ(gifts()->actiivtieListModel->size(), 1u);
    EXPECT_EQ(gifts()->actiivtieListModel->at(0)->id, 102);
}

TEST_F(WelfareState, LoginDaysFollowTheListTheClaimableReportAndTheClaim) {
    enter();
    EXPECT_FALSE(gifts()->hasTargetAwardCanGain()) << "no list yet";
    // The body is the current day, the number of claimed gifts and their ids: day 3 with gift 1
    // claimed.
    reply(0x0401, PacketBytes().i32(3).i32(1).i32(1).bytes());
    ASSERT_TRUE(gifts()->giftListModel);
    std::vector<int32_t> days;
    for (const auto& gift : gifts()->giftListModel->items()) days.push_back(gift->day);
    EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
    // Day 1 claimed, day 2 out of date, day 3 on to come.
    EXPECT_EQ(loginStates(*gifts()), (std::vector<int32_t>{2, 1, 4, 4, 4, 4, 4}));
    EXPECT_TRUE(gifts()->hasTargetAwardCanGain());
    // The two checks differ. With states 2, 1, 4, 4, 4, 4, 4 no day can be claimed now, so
    // checkReceive says no, while hasTargetAwardCanGain still says yes.
    EXPECT_FALSE(gifts()->checkReceive(GiftProxy::LOGIN_TAB));

    // No row has index -1, so the 2 expected below also proves that the change event was heard.
    int replaced = -1;
    rt::ListenerScope watch;
    watch.listen(*gifts()->giftListModel, GiftListEvent::CHANGE, [&](rt::Event& e) {
        if (const auto* change = e.as<GiftListEvent>()) replaced = change->index;
    });
    reply(0x0426, PacketBytes().i32(3).bytes());
    EXPECT_EQ(replaced, 2) << "the gift's row is replaced at its index";
    EXPECT_EQ(loginStates(*gifts())[2], GiftVO::CAN_GET);
    // checkReceive raises the tab's badge besides returning its answer. Older badges have to go
    // first, or the exact comparison after it would include them.
    badges();
    EXPECT_TRUE(gifts()->checkReceive(GiftProxy::LOGIN_TAB));
    EXPECT_EQ(badges(), (std::vector<WelfareTabEffect>{{1, true}}));

    // The claim changes no state by itself. The request carries the gift id, and the gift turns to
    // claimed when the server answers on the same op with that id.
    gifts()->getReward(3);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0402, Fields().intv(3)}}));
    reply(0x0402, PacketBytes().i32(3).bytes());
    EXPECT_EQ(loginStates(*gifts())[2], GiftVO::HAS_GET);
    // The tab's own badge, then the HUD button's test of the three tabs.
    EXPECT_EQ(badges(), (std::vector<WelfareTabEffect>{{1, false}, {0, false}, {1, false}, {2, false}}));
}

TEST_F(WelfareState, RechargeTiersFollowTheThresholdAndStayClaimed) {
    enter();
    // Thresholds 100, 500, 2000, 5000.
    reply(0x01C7, PacketBytes().i32(500).i32(2).i32(1).i32(77).bytes());
    EXPECT_EQ(gifts()->rechargeCash, 500);
    EXPECT_EQ(rechargeStates(*gifts()), (std::vector<int32_t>{2, 1, 0, 0})) << "500 at its threshold is claimable";
    // This gives the first tier not yet reached: 500 meets the second threshold, so the third,
    // 2000, is the next goal. Once no tier is left to reach it falls back to the last one.
    EXPECT_EQ(gifts()->getRechargeGiftVoByRechargeCash()->rechargecash, 2000);
    reply(0x01C9, PacketBytes().i32(0).bytes());
    // The update to 0 takes tier 2 from 1 back to 0, but a claimed tier is never reopened by a
    // change of the total.
    EXPECT_EQ(rechargeStates(*gifts()), (std::vector<int32_t>{2, 0, 0, 0})) << "claimed stays claimed";
    reply(0x01C9, PacketBytes().i32(9000).bytes());
    EXPECT_EQ(rechargeStates(*gifts()), (std::vector<int32_t>{2, 1, 1, 1}));
    EXPECT_EQ(gifts()->getRechargeGiftVoByRechargeCash()->rechargecash, 5000) << "all reached: the last tier";
    // Reaching every threshold is not enough for this check: tiers 2 to 4 are claimable but not
    // yet claimed.
    EXPECT_FALSE(gifts()->allRechargeGiftHasGain());

    // The claim starts from a notification here and not from a proxy call; its body is the tier
    // id, which goes out as the request's single int.
    send(PacketConst::SERVER_OPEN_WELFARE_GAIN_S, 2);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01C8, Fields().intv(2)}}));
    reply(0x01C8, PacketBytes().i32(2).bytes());
    EXPECT_EQ(rechargeStates(*gifts()), (std::vector<int32_t>{2, 2, 1, 1}));
    EXPECT_EQ(notes->count(EventConst::HIDE_UI), 1u) << "tier 2 closes the become-VIP board";
}

TEST_F(WelfareState, TheActivityClaimWritesTheTierAndMinusOne) {
    enter();
    // The second argument is sent as a signed 32-bit int, so -1 travels as FFFFFFFF, the bytes the
    // road test reads back after its tap.
    gifts()->getActivitieReward(11, -1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01F3, Fields().intv(11).intv(-1)}}));
}

// The login-day states after a list that had every gift claimed (each
// list sets every state again), then the ids that became claimable.
TEST_F(WelfareState, LoginDayStatesFollowTheDayTheClaimedIdsAndTheClaimableReports) {
    struct Case {
        std::string what;
        uint32_t day;
        std::vector<int32_t> claimed, claimable;
        std::vector<int32_t> states;  // days 1 to 7
    };
    // Days before the current one are 1 unless claimed, the current day and later ones are 4, and
    // a claimable report lifts its own day to 3. On day 7 with 1 and 2 claimed the list gives 2,
    // 2, 1, 1, 1, 1, 4, and the report for 7 turns the last into 3.
    const std::vector<Case> cases = {
        {"day 3, day 1 claimed", 3, {1}, {}, {2, 1, 4, 4, 4, 4, 4}},
        {"the first day: nothing past", 1, {}, {}, {4, 4, 4, 4, 4, 4, 4}},
        {"day 0: every gift to come", 0, {}, {}, {4, 4, 4, 4, 4, 4, 4}},
        {"the last day, two claimed", 7, {1, 2}, {7}, {2, 2, 1, 1, 1, 1, 3}},
        {"past the table, a day above any int", 0xFFFFFFFF, {}, {}, {1, 1, 1, 1, 1, 1, 1}},
        {"unknown ids change nothing", 3, {99, -1}, {42}, {1, 1, 4, 4, 4, 4, 4}},
        {"the current day opened", 3, {1}, {3}, {2, 1, 3, 4, 4, 4, 4}},
    };
    // One client serves all cases, since a new list sets all seven states again.
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply(0x0401, valueAndIds(8, {1, 2, 3, 4, 5, 6, 7}).bytes());
        ASSERT_EQ(loginStates(*gifts()), (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 2}));
        notes->clear();
        // The cast keeps the bits, so 0xFFFFFFFF goes out as -1. The expected row of 1s holds only
        // if the day is read back as unsigned; as a signed -1 it would lie before day 1 and give
        // all 4s.
        reply(0x0401, valueAndIds(int32_t(c.day), c.claimed).bytes());
        EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 0u) << "the list sends nothing";
        for (int32_t id : c.claimable) reply(0x0426, PacketBytes().i32(id).bytes());
        // The count goes by reports, not by changes: the unknown id 42 alters no state and still
        // sends one note.
        EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), c.claimable.size());
        EXPECT_EQ(loginStates(*gifts()), c.states);
    }
}

TEST_F(WelfareState, LoginDayRepliesBeforeTheListChangeNothingButStillTellTheButton) {
    enter();
    reply(0x0426, PacketBytes().i32(1).bytes());
    reply(0x0402, PacketBytes().i32(1).bytes());
    // A reply about a single gift must not create the list, or the later tests for a held list
    // would take an empty one for real data.
    EXPECT_FALSE(gifts()->giftListModel);
    EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 2u);
}

// The claim's own badge of tab 1 needs its open row (51); the button's
// check follows either way.
TEST_F(WelfareState, TheLoginDayClaimRaisesItsTabOnlyWithItsRowOpen) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        enter(open ? kAllOpen : std::set<int>{52, 53});
        reply(0x0401, PacketBytes().i32(2).i32(0).bytes());
        reply(0x0426, PacketBytes().i32(1).bytes());
        reply(0x0426, PacketBytes().i32(2).bytes());
        // The two reports raised badges of their own; only those of the claim are of interest
        // below.
        badges();
        reply(0x0402, PacketBytes().i32(1).bytes());
        // Order matters here: the tab's own badge comes before the button's check, and that check
        // begins with tab 0. The first entry therefore tells whether the claim raised tab 1
        // itself.
        const auto raised = badges();
        ASSERT_FALSE(raised.empty());
        if (open) EXPECT_EQ(raised.front(), (WelfareTabEffect{1, true})) << "day 2 is still claimable";
        else EXPECT_EQ(raised.front().tab, 0) << "straight to the button's check";
        EXPECT_EQ(loginStates(*gifts())[0], GiftVO::HAS_GET);
        hud::WireTest::TearDown();
        SetUp();
    }
}

// The recharge tiers (thresholds 100, 500, 2000, 5000; ids 1 to 4) after a
// list (op 455) and an optional total update (op 457).
TEST_F(WelfareState, RechargeStatesFollowTheListAndTheUpdates) {
    struct Case {
        std::string what;
        int32_t cash;
        std::vector<int32_t> claimed;
        std::optional<int32_t> update;
        std::vector<int32_t> states;
    };
    // In the lower-total case the list gives 2, 1, 1, 1 for 9000 with tier 1 claimed. The update
    // to 400 is below 500, 2000 and 5000, so those three return to 0, while tier 1 stays 2.
    const std::vector<Case> cases = {
        {"below every threshold", 99, {}, {}, {0, 0, 0, 0}},
        {"exactly at a threshold", 100, {}, {}, {1, 0, 0, 0}},
        {"claimed ids, an unknown one skipped", 2000, {2, 9}, {}, {1, 2, 1, 0}},
        {"a claimed tier above the total stays claimed", 0, {4}, {}, {0, 0, 0, 2}},
        {"a lower total puts unclaimed tiers back", 9000, {1}, 400, {2, 0, 0, 0}},
        {"a higher total opens tiers, claimed ones stay", 100, {1}, 5000, {2, 1, 1, 1}},
        {"a negative total reaches nothing", -5, {}, -1, {0, 0, 0, 0}},
    };
    enter();
    auto never = std::make_shared<hud::NoteLog>(std::vector<std::string>{"SERVER_OPEN_WELFARE_INIT"}, "NeverSent");
    rt::Facade::getInstance().registerMediator(never);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every tier claimed before: the list sets each state again.
        reply(0x01C7, valueAndIds(9000, {1, 2, 3, 4}).bytes());
        notes->clear();
        reply(0x01C7, valueAndIds(c.cash, c.claimed).bytes());
        if (c.update) reply(0x01C9, PacketBytes().i32(*c.update).bytes());
        EXPECT_EQ(rechargeStates(*gifts()), c.states);
        // The total is stored as sent, even a negative one; the last value received wins.
        EXPECT_EQ(gifts()->rechargeCash, c.update.value_or(c.cash));
        // The recharge list does send the button's check, unlike the login-day and activity lists,
        // and an update sends one more.
        EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), c.update ? 2u : 1u);
    }
    EXPECT_EQ(never->notes.size(), 0u) << "the recharge list tells nobody but the button";
    rt::Facade::getInstance().removeMediator("NeverSent");
}

// A recharge claim: the tier claimed, its tab's badge while row 53 is open,
// the button's check; tier 2 also refreshes the VIP-trial button and then
// closes the become-VIP board.
TEST_F(WelfareState, TheRechargeClaimOfTierTwoAlsoEndsTheBecomeVipOffer) {
    struct Case {
        int32_t tier;
        std::set<int> open;
        std::vector<int32_t> states;
        std::optional<WelfareTabEffect> ownBadge;
        std::vector<std::string> vip;  // the VIP-trial refresh and the boards closed, in order
    };
    const std::string trial = EventConst::UPDATE_VIP_EXP_BTN_STATE.name;
    // A total of 500 makes tiers 1 and 2 claimable, so after either claim the other still lights
    // tab 2. The unknown tier 9 changes no state, yet the badge is raised from what the tiers
    // hold.
    const std::vector<Case> cases = {
        {2, kAllOpen, {1, 2, 0, 0}, WelfareTabEffect{2, true}, {trial, "TurnIntoVipMediator"}},
        {1, kAllOpen, {2, 1, 0, 0}, WelfareTabEffect{2, true}, {}},
        {2, {51, 52}, {1, 2, 0, 0}, std::nullopt, {trial, "TurnIntoVipMediator"}},
        {9, kAllOpen, {1, 1, 0, 0}, WelfareTabEffect{2, true}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        enter(c.open);
        // A second log is needed because the fixture's one does not listen for the trial refresh,
        // and both names must be in one log to compare their order.
        auto vip =
            std::make_shared<hud::NoteLog>(std::vector<std::string>{trial, EventConst::HIDE_UI.name}, "VipNotes");
        rt::Facade::getInstance().registerMediator(vip);
        reply(0x01C7, PacketBytes().i32(500).i32(0).bytes());
        // Besides the badges this drops the check that the list sent, which would otherwise make
        // the count below 2.
        badges();
        reply(0x01C8, PacketBytes().i32(c.tier).bytes());
        EXPECT_EQ(rechargeStates(*gifts()), c.states);
        // This count has to come before the next badges call, which empties the log.
        EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 1u);
        const auto raised = badges();
        ASSERT_FALSE(raised.empty());
        if (c.ownBadge) EXPECT_EQ(raised.front(), *c.ownBadge);
        else EXPECT_EQ(raised.front().tab, 0) << "no badge of its own with the row closed";
        std::vector<std::string> seen;
        for (const auto& n : vip->notes) {
            // A refresh is recorded by its name and a closed board by the note's body, which names
            // the board. One vector then shows both which boards closed and that the refresh came
            // first.
            if (n.name == trial) seen.push_back(trial);
            else if (const auto* board = n.body(EventConst::HIDE_UI)) seen.push_back(*board);
        }
        EXPECT_EQ(seen, c.vip);
        // The next case registers a log under this same name.
        rt::Facade::getInstance().removeMediator("VipNotes");
        hud::WireTest::TearDown();
        SetUp();
    }
}

// The claim limit as the list reply applies it: once the claimed tiers
// reach the limit every other tier is closed (5).
TEST_F(WelfareState, TheActivityListClosesTheOtherTiersOnceTheLimitIsReached) {
    struct Case {
        std::string what;
        int8_t limit;
        std::vector<int32_t> codes;
        std::vector<int32_t> states;
        bool canGet;
    };
    // The limit is applied after all tiers are read: with codes 3, 2, 1 the claim comes last and
    // still closes the two before it, giving 5, 5, 2. A limit of 0 is met by zero claims, so it
    // closes everything unclaimed at once.
    const std::vector<Case> cases = {
        {"limit 1, codes 1 3 2", 1, {1, 3, 2}, {2, 5, 5}, false},
        {"limit 1, the claim last", 1, {3, 2, 1}, {5, 5, 2}, false},
        {"limit 0 closes every unclaimed tier", 0, {1, 3, 2}, {2, 5, 5}, false},
        {"limit 0 without a claim", 0, {3, 2}, {5, 5}, false},
        {"a negative limit as 0", -1, {3}, {5}, false},
        {"limit 2, one claimed", 2, {1, 3, 2}, {2, 3, 4}, true},
        {"limit 2 reached", 2, {1, 1, 3}, {2, 2, 5}, false},
        {"nothing claimable", 3, {2, 2}, {4, 4}, false},
        {"a code outside 1 to 3 is no state", 2, {0, 4, 3}, {0, 0, 3}, true},
    };
    enter();
    // Cleared once before the loop, so the zero checked at the end covers every list reply in this
    // test.
    notes->clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Tier> tiers;
        // Ids count up from 11 and type 1 carries no discount field, so the cases differ in limit
        // and codes alone.
        for (size_t i = 0; i < c.codes.size(); ++i) tiers.push_back({int32_t(11 + i), 1, c.codes[i]});
        reply(0x01F4, activityList(0, {{101, "a", false, c.limit, tiers}}).bytes());
        ASSERT_TRUE(gifts()->actiivtieListModel && gifts()->actiivtieListModel->size() == 1u);
        const ActivitieVO& activity = *gifts()->actiivtieListModel->at(0);
        EXPECT_EQ(states(activity), c.states);
        EXPECT_EQ(activity.canGet, c.canGet);
    }
    // Two discount tiers: the second one's value stays.
    reply(0x01F4,
          activityList(0, {{101, "a", false, 2, {{11, 13, 3, {}, 0, 0, "", 9000}, {12, 13, 3, {}, 0, 0, "", 7500}}}})
              .bytes());
    // Each discount tier overwrites the value before it: 9000 first, then 7500.
    EXPECT_EQ(TaskAramGroupDataXmlUtild::discount, 7500u);
    EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 0u) << "the list reply sends no check";
}

TEST_F(WelfareState, AddedActivitiesAppendEvenARepeatedIdAndStartAListWhenNoneIsHeld) {
    enter();
    auto added = [](std::vector<int16_t> ids) {
        PacketBytes p;
        // An activity here has one tier, numbered ten times its id, claimable and without items;
        // the 300 makes its single entry.
        p.i16(int16_t(ids.size()));
        for (int16_t id : ids) {
            p.i16(id).text("新活动").boolean(true).text("1月1日").text("1月2日").text("说明").i16(1);
            p.i32(id * 10).i32(1).text("a").i8(0).i32(0).i32(300).boolean(false);
        }
        return p.bytes();
    };
    reply(0x01F5, added({}));
    ASSERT_TRUE(gifts()->actiivtieListModel) << "an empty addition still starts the list";
    EXPECT_TRUE(gifts()->actiivtieListModel->empty());
    // The list reply takes the place of whatever is held, so the additions below start from
    // activity 7 alone.
    reply(0x01F4, activityList(0, {{7, "a", false, 2, {{11, 1, 3, {}, 0, 0}}}}).bytes());
    notes->clear();
    reply(0x01F5, added({7, 8, 8}));
    const auto& list = *gifts()->actiivtieListModel;
    std::vector<int32_t> ids;
    for (const auto& activity : list.items()) ids.push_back(activity->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 7, 8, 8})) << "a held id is appended all the same, each once";
    EXPECT_EQ(list.at(1)->giftArr[0]->item.size(), 1u) << "the army votes";
    EXPECT_EQ(list.at(1)->giftArr[0]->state, GiftVO::CAN_GET);
    EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), 1u);
    // Tier 80 is in both activities 8: only the first one's changes.
    reply(0x01F3, PacketBytes().i32(80).i32(1).bytes());
    // The search for a tier stops at its first match, so of two activities with the same tier ids
    // the earlier one gets the claim.
    EXPECT_EQ(list.at(2)->giftArr[0]->state, GiftVO::HAS_GET);
    EXPECT_EQ(list.at(3)->giftArr[0]->state, GiftVO::CAN_GET);
    // An added activity's limit is 0: a claimable answer still closes the tier.
    reply(0x01F3, PacketBytes().i32(70).i32(3).bytes());
    EXPECT_EQ(list.at(1)->giftArr[0]->state, GiftVO::HAS_GET_COUNT_MAX);
    EXPECT_FALSE(list.at(1)->canGet);
}

// Replies for activities while no list is held change nothing; the
// claim, not-yet and draw-state replies still tell the button.
TEST_F(WelfareState, ActivityRepliesWithoutAListChangeNothing) {
    struct Case {
        uint16_t op;
        PacketBytes body;
        size_t checks;
    };
    const std::vector<Case> cases = {
        {0x01F3, PacketBytes().i32(11).i32(1), 1},
        {0x01FA, PacketBytes().i32(1).i32(11), 1},
        {0x01D4, PacketBytes().i32(1).i32(101).i32(1).i32(11).boolean(true), 1},
        {0x01F6, PacketBytes().i16(1).i32(101), 0},
    };
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        notes->clear();
        reply(c.op, c.body.bytes());
        // Among the activity replies tested in this file only the list and the addition start a
        // list. Since none of these four does, all cases can share one client.
        EXPECT_FALSE(gifts()->actiivtieListModel);
        EXPECT_EQ(notes->count(EventConst::CHECK_GIFT_RECEIVE), c.checks);
    }
}

TEST_F(WelfareState, TheGiftCodeGoesOutAsTextAndAnEmptyCodeAsAnEmptyBody) {
    enter();
    for (const std::string code : {"", "ABCD-1234", "礼包码"}) {
        SCOPED_TRACE(code);
        send(PacketConst::ACTIVATE_GIFT_CODE_S, code);
        // Reading the requests also empties them, so each code is compared with its own frame and
        // not with those of earlier rounds.
        EXPECT_EQ(requests(), (std::vector<Sent>{{487, code.empty() ? Fields() : Fields().str(code)}}));
    }
}

// The badge tests of the three tabs and the HUD button, by the open rows
// and what the lists hold.
TEST_F(WelfareState, TheTopTestStopsAtTheFirstClaimableTabAndDrivesTheButton) {
    struct Case {
        std::string what;
        std::set<int> open;
        bool activity;  // an activity with a claimable tier
        bool loginDay;  // a claimable login day
        int32_t cash;   // the recharge so far
        bool visible, badge;
        std::vector<WelfareTabEffect> raised;
    };
    // The check walks tabs 0, 1 and 2 and stops after the first true, so the raised list shows how
    // far it got. Tab 0 is reported even with 52 not open, as the case with 53 alone shows; tabs 1
    // and 2 are left out while 51 or 53 is closed.
    const std::vector<Case> cases = {
        {"the activity answers first", kAllOpen, true, true, 100, true, true, {{0, true}}},
        {"login day after an empty activity tab", kAllOpen, false, true, 100, true, true, {{0, false}, {1, true}}},
        {"the recharge tier last", kAllOpen, false, false, 100, true, true, {{0, false}, {1, false}, {2, true}}},
        {"closed tabs raise nothing", {53}, false, true, 100, true, true, {{0, false}, {2, true}}},
        {"nothing to claim", kAllOpen, false, false, 0, true, false, {{0, false}, {1, false}, {2, false}}},
        {"the button's feature closed", {51, 52}, false, false, 0, false, false, {{0, false}, {1, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.open);
        reply(0x01F4, activityList(0, {{101, "a", false, 2, {{11, 1, c.activity ? 3 : 2, {}, 0, 0}}}}).bytes());
        reply(0x0401, PacketBytes().i32(1).i32(0).bytes());
        if (c.loginDay) reply(0x0426, PacketBytes().i32(1).bytes());
        reply(0x01C7, PacketBytes().i32(c.cash).i32(0).bytes());
        // The replies above raise badges themselves; they are dropped so that the list below holds
        // what one button update raises.
        badges();
        send(EventConst::UPDATE_OPENWELFARE_BTN_STATE);
        // Fetched again in each round, because the client and its HUD are rebuilt between cases.
        auto& button = *hud()->openWelfareBtn;
        EXPECT_EQ(button.visible(), c.visible);
        EXPECT_EQ(button.dotVisible(), c.badge);
        EXPECT_EQ(badges(), c.raised);
        hud::WireTest::TearDown();
        SetUp();
    }
}

TEST_F(WelfareState, NothingLeftHidesTheButtonAnywhere) {
    enter();
    // Every recharge tier claimed, no login list, no activity.
    reply(0x01C7, PacketBytes().i32(9000).i32(4).i32(1).i32(2).i32(3).i32(4).bytes());
    // Shown by hand first, so that the hidden state below must be the work of the update and not
    // left over from an earlier one.
    hud()->openWelfareBtn->setVisible(true);
    send(EventConst::UPDATE_OPENWELFARE_BTN_STATE);
    // Row 53 is open here, so the open feature alone does not keep the button. In the table's case
    // with nothing to claim it stayed visible, as there were still gifts to come.
    EXPECT_FALSE(hud()->openWelfareBtn->visible());
    EXPECT_TRUE(gifts()->allRechargeGiftHasGain());
}

}  // namespace
}  // namespace welfaretest
