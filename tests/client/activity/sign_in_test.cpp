// The sign-in store over the wire: the calendar grid around the server's
// today (leap years, months that start on a Sunday or end on a Saturday,
// the January and December edges), the sign-in state and its replies, the
// online-gift rule on the fake clock, and the requests byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "WireFixture.h"
#include "rt/core/Runtime.h"
#include "view/main/ActivityItem.h"

namespace {

using hud::Fields;
using hud::Sent;

constexpr uint16_t SIGN_IN = 448, SIGN_STATE = 449, SIGN_TOTAL = 450, GIFTS = 484, GIFT_DRAW = 485, GIFT_TIME = 495;

class SignIn : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        proxy = rt::find<SignInRegisterProxy>();
        ASSERT_TRUE(proxy) << "registered at start";
        notes = std::make_shared<hud::NoteLog>(
            std::vector<std::string>{EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA.name}, "SignInNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("SignInNotes");
        WireTest::TearDown();
    }
    size_t badgeChecks() const { return notes->count(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA); }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // Op 449: the total, today (month 1 to 12), the signed dates, the price.
    static Fields state(int total, CalendarDate today, const std::vector<CalendarDate>& signedDays, int price) {
        Fields f;
        f.intv(total).intv(today.year).intv(today.month + 1).intv(today.date).intv(int32_t(signedDays.size()));
        for (const auto& d : signedDays) f.intv(d.year).intv(d.month + 1).intv(d.date);
        f.intv(price);
        return f;
    }
    static Fields gifts(int seconds, const std::vector<int>& claimed) {
        Fields f;
        f.intv(seconds).intv(int32_t(claimed.size()));
        for (int c : claimed) f.intv(c);
        return f;
    }
    std::vector<int32_t> states() const {
        std::vector<int32_t> out;
        for (const auto& g : proxy->onlineAwardList) out.push_back(g->state);
        return out;
    }
    std::shared_ptr<SignInRegisterProxy> proxy;
    std::shared_ptr<hud::NoteLog> notes;
};

struct GridCase {
    CalendarDate today;
    size_t days;
    CalendarDate first, last;
};

TEST(SignInGrid, RunsFromASundayToASaturdayAroundTheWholeMonth) {
    const std::vector<GridCase> cases = {
        {{2026, 1, 10}, 28, {2026, 1, 1}, {2026, 1, 28}},    // a common February from a Sunday: exactly four weeks
        {{2024, 1, 10}, 35, {2024, 0, 28}, {2024, 2, 2}},    // a leap February: 29 days
        {{2026, 2, 31}, 35, {2026, 2, 1}, {2026, 3, 4}},     // from a Sunday: nothing of the month before
        {{2026, 11, 28}, 35, {2026, 10, 29}, {2027, 0, 2}},  // December: January of the next year after it
        {{2027, 0, 1}, 42, {2026, 11, 27}, {2027, 1, 6}},    // January: December of the year before ahead of it
        {{2026, 9, 1}, 35, {2026, 8, 27}, {2026, 9, 31}},    // ends on a Saturday: nothing of the month after
    };
    for (const auto& c : cases) {
        SignInRegisterProxy proxy;
        proxy.today = c.today;
        proxy.initDays();
        ASSERT_EQ(proxy.allDays.size(), c.days) << c.today.year << "-" << c.today.month;
        EXPECT_EQ(proxy.allDays.front()->date, c.first) << c.today.year << "-" << c.today.month;
        EXPECT_EQ(proxy.allDays.back()->date, c.last) << c.today.year << "-" << c.today.month;
        EXPECT_EQ(proxy.allDays.front()->day(), 0);
        EXPECT_EQ(proxy.allDays.back()->day(), 6);
        int todays = 0;
        for (size_t i = 1; i < proxy.allDays.size(); ++i)
            EXPECT_EQ(SignInRegisterProxy::nextDay(proxy.allDays[i - 1]->date), proxy.allDays[i]->date);
        for (const auto& day : proxy.allDays) {
            EXPECT_EQ(day->isCurMonth, day->month() == c.today.month);
            todays += day->isCurDay;
        }
        EXPECT_EQ(todays, 1);
    }
}

TEST(SignInGrid, FebruaryFollowsTheLeapYearRule) {
    const std::vector<std::pair<int32_t, int32_t>> years = {{2024, 29}, {2100, 28}, {2000, 29}, {2026, 28}, {1900, 28}};
    for (const auto& [year, days] : years) EXPECT_EQ(SignInRegisterProxy::getMonthDay(year, 1), days) << year;
    EXPECT_EQ(SignInRegisterProxy::getMonthDay(2026, 11), 31);
    EXPECT_EQ(SignInRegisterProxy::getMonthDay(2026, 12), 0) << "no such month";
    EXPECT_EQ(SignInRegisterProxy::previousDay({2026, 0, 1}), (CalendarDate{2025, 11, 31}));
    EXPECT_EQ(SignInRegisterProxy::previousDay({2024, 2, 1}), (CalendarDate{2024, 1, 29}));
}

TEST_F(SignIn, TheStateBuildsTheGridAndMarksOnlyItsOwnDates) {
    EXPECT_FALSE(proxy->todayIsRegister()) << "before the state, today counts as not signed";
    feed(SIGN_STATE, state(3, {2026, 11, 28}, {{2026, 11, 1}, {2026, 10, 30}, {2026, 9, 2}}, 10));
    EXPECT_EQ(proxy->totalRegister, 3);
    EXPECT_EQ(proxy->preRegisterGold, 10);
    ASSERT_TRUE(proxy->today);
    EXPECT_EQ(*proxy->today, (CalendarDate{2026, 11, 28}));
    ASSERT_EQ(proxy->allDays.size(), 35u);
    EXPECT_TRUE(proxy->getSignVoByDate(2026, 11, 1)->isRegister);
    EXPECT_TRUE(proxy->getSignVoByDate(2026, 10, 30)->isRegister) << "a day of November in the grid";
    EXPECT_FALSE(proxy->getSignVoByDate(2026, 9, 2)) << "October lies outside the grid";
    EXPECT_FALSE(proxy->todayIsRegister());

    // The reply of a sign-in marks the day; the total comes from op 450.
    feed(SIGN_IN, Fields().intv(2026).intv(12).intv(28));
    EXPECT_TRUE(proxy->todayIsRegister());
    feed(SIGN_TOTAL, Fields().intv(4));
    EXPECT_EQ(proxy->totalRegister, 4);

    // A short state changes nothing.
    feed(SIGN_STATE, Fields().intv(9).intv(2027).intv(1));
    EXPECT_EQ(proxy->totalRegister, 4);
    EXPECT_EQ(proxy->today->year, 2026);

    // A today that is no date (month 13, year 0) keeps the calendar.
    feed(SIGN_STATE, state(5, {2026, 12, 1}, {}, 10));
    feed(SIGN_STATE, state(5, {0, 0, 1}, {{INT32_MIN, INT32_MIN, 1}}, 10));
    EXPECT_EQ(proxy->totalRegister, 4);
    EXPECT_EQ(proxy->allDays.size(), 35u);
}

TEST_F(SignIn, OlderSignedDaysListedFirstLeaveTheMonthsDaysMarked) {
    std::vector<CalendarDate> signedDays;
    for (int d = 1; d <= 28; ++d) signedDays.push_back({2026, 8, d});   // September
    for (int d = 1; d <= 28; ++d) signedDays.push_back({2026, 10, d});  // November, twice
    for (int d = 1; d <= 28; ++d) signedDays.push_back({2026, 10, d});
    signedDays.push_back({2026, 11, 3});
    feed(SIGN_STATE, state(60, {2026, 11, 28}, signedDays, 10));
    EXPECT_TRUE(proxy->getSignVoByDate(2026, 11, 3)->isRegister);
    EXPECT_TRUE(proxy->getSignVoByDate(2026, 10, 30) && !proxy->getSignVoByDate(2026, 10, 30)->isRegister);
    EXPECT_FALSE(proxy->getSignVoByDate(2026, 11, 4)->isRegister);
}

TEST_F(SignIn, TheSignRequestWritesTheDateWithItsMonthFromOne) {
    feed(SIGN_STATE, state(0, {2026, 11, 28}, {}, 10));
    rt::Facade::getInstance().send(PacketConst::SIGN_IN_S, proxy->getSignVoByDate(2026, 11, 28));
    rt::Facade::getInstance().send(PacketConst::SIGN_IN_S, proxy->getSignVoByDate(2027, 0, 2));
    EXPECT_EQ(requests(), (std::vector<Sent>{{SIGN_IN, Fields().intv(2026).intv(12).intv(28)},
                                             {SIGN_IN, Fields().intv(2027).intv(1).intv(2)}}));
    rt::Facade::getInstance().send(PacketConst::SIGN_ONLINE_GIFT_DRAW_S, 0);
    rt::Facade::getInstance().send(PacketConst::ACTIVATE_GIFT_CODE_S, std::string("ABC"));
    EXPECT_EQ(requests(), (std::vector<Sent>{{GIFT_DRAW, Fields().intv(0)}, {487, Fields().str("ABC")}}));
}

struct GiftCase {
    int seconds;
    std::vector<int> claimed;
    std::vector<int32_t> states;
};

TEST_F(SignIn, TheOnlineGiftRuleCountsTheFirstGiftNotPassed) {
    // The shipped gifts need 300, 900 and 1800 seconds.
    const std::vector<GiftCase> cases = {
        {100, {0, 0, 0}, {0, -1, -1}}, {1000, {1, 0, 0}, {1, 2, 0}},
        {100, {0, 1, 0}, {0, 1, -1}},  {2000, {0, 0, 0}, {2, 2, 2}},   // the last gift reached: no other changes
        {300, {0, 0, 0}, {2, 0, -1}},  {900, {1, 0, 0}, {1, 2, 0}},    // each threshold counts as reached
        {100, {2, 0, 0}, {0, -1, -1}},                                 // only 1 means claimed
        {0, {1, 1, 0}, {1, 1, 0}},     {-50, {0, 0, 0}, {0, -1, -1}},  // seconds below zero reach nothing
        {100, {0, 0, 1}, {0, -1, 1}},  {0, {1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const size_t before = badgeChecks();
        feed(GIFTS, gifts(c.seconds, c.claimed));
        EXPECT_EQ(states(), c.states) << c.seconds;
        EXPECT_EQ(badgeChecks(), before + 1) << "every list runs the badge check";
    }
    feed(GIFTS, gifts(100, {0, 0, 0}));
    const int64_t now = rt::Runtime::get().getTimer() / 1000;
    for (const auto& g : proxy->onlineAwardList) EXPECT_EQ(g->startTime, now - 100);
    EXPECT_EQ(proxy->onlineAwardList[1]->id, 2);
    EXPECT_EQ(proxy->onlineAwardList[1]->needTime, 900);

    // The time update and the claim's reply run the same rule.
    feed(GIFT_TIME, Fields().intv(950));
    EXPECT_EQ(states(), (std::vector<int32_t>{2, 2, 0}));
    feed(GIFT_DRAW, Fields().intv(0).intv(960));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 2, 0}));
    feed(GIFT_DRAW, Fields().intv(7).intv(960));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 2, 0})) << "a position past the list claims nothing";
    EXPECT_TRUE(proxy->hasClaimableGift());
    feed(GIFT_DRAW, Fields().intv(1).intv(960));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 1, 0})) << "the same seconds: only the claimed gift moves";

    // The server's seconds rule: a reached gift that is not claimed goes back.
    feed(GIFTS, gifts(1000, {0, 0, 0}));
    feed(GIFT_TIME, Fields().intv(400));
    EXPECT_EQ(states(), (std::vector<int32_t>{2, 0, -1}));
    feed(GIFT_TIME, Fields().intv(10));
    EXPECT_EQ(states(), (std::vector<int32_t>{0, -1, -1}));
    EXPECT_FALSE(proxy->hasClaimableGift());
}

// The row view sends the id of the gift it reached; the tab starts the
// gift at that position (the one after it) when it is still locked.
struct NextCase {
    std::vector<int32_t> before;
    int32_t reachedId;
    std::vector<int32_t> after;
};

TEST_F(SignIn, AReachedGiftStartsTheLockedGiftAfterIt) {
    const std::vector<NextCase> cases = {
        {{2, -1, -1}, 1, {2, 0, -1}},   {{1, 2, -1}, 2, {1, 2, 0}},
        {{2, 1, -1}, 1, {2, 1, -1}},  // the next gift is claimed already
        {{2, 2, 2}, 3, {2, 2, 2}},    // the last gift: no gift follows
        {{2, -1, -1}, -1, {2, -1, -1}}, {{2, -1, -1}, 7, {2, -1, -1}},
    };
    for (const auto& c : cases) {
        feed(GIFTS, gifts(0, {0, 0, 0}));
        for (size_t i = 0; i < c.before.size(); ++i) proxy->onlineAwardList[i]->state = c.before[i];
        rt::Facade::getInstance().send(EventConst::ONLINE_AWARD_ACTIVE_NEXT, c.reachedId);
        EXPECT_EQ(states(), c.after) << c.reachedId;
    }
}

// The badge check follows the state, a sign-in of today and every gift
// list; a make-up sign-in and the total leave it.
TEST_F(SignIn, TheBadgeCheckFollowsTodaysSignInOnly) {
    struct Case {
        uint16_t op;
        Fields body;
        size_t checks;
        const char* what;
    };
    // Today 5 January 2027; the grid runs from 27 December to 6 February.
    const std::vector<Case> cases = {
        {SIGN_STATE, state(4, {2027, 0, 5}, {{2027, 0, 2}}, 10), 1, "the state"},
        {SIGN_IN, Fields().intv(2027).intv(1).intv(3), 0, "a make-up day"},
        {SIGN_IN, Fields().intv(2027).intv(2).intv(5), 0, "the same day of another month"},
        {SIGN_IN, Fields().intv(2026).intv(12).intv(27), 0, "a day of the year before"},
        {SIGN_TOTAL, Fields().intv(6), 0, "the total"},
        {SIGN_IN, Fields().intv(2027).intv(1).intv(5), 1, "today"},
    };
    for (const auto& c : cases) {
        const size_t before = badgeChecks();
        feed(c.op, c.body);
        EXPECT_EQ(badgeChecks() - before, c.checks) << c.what;
    }
    for (const CalendarDate& d : {CalendarDate{2027, 0, 3}, {2027, 1, 5}, {2026, 11, 27}, {2027, 0, 5}})
        EXPECT_TRUE(proxy->getSignVoByDate(d.year, d.month, d.date)->isRegister) << d.month << "/" << d.date;
    EXPECT_EQ(proxy->totalRegister, 6) << "a sign-in reply leaves the total to the server's";
}

// The hero gifts: op 1075 makes one claimable, op 1076 takes one; with the
// first-recharge award taken and all three claimable and taken, the HUD's
// first-recharge button leaves for good.
TEST_F(SignIn, TheLastHeroGiftTakenClosesTheFirstRechargeButton) {
    struct Case {
        bool firstRechargeTaken;
        std::vector<int> flags;  // hasGain1, canGain1, hasGain2, canGain2, hasGain3, canGain3
        int32_t taken;           // the index op 1076 names
        bool closed;
    };
    const std::vector<Case> cases = {
        {true, {1, 1, 1, 1, 0, 1}, 2, true},  {false, {1, 1, 1, 1, 0, 1}, 2, false},
        {true, {1, 1, 1, 0, 0, 1}, 2, false},  // gift 2 taken but never claimable
        {true, {1, 1, 0, 1, 1, 1}, 0, false},  // gift 2 still to take
        {true, {1, 1, 1, 1, 0, 1}, 3, false}, {true, {1, 1, 1, 1, 0, 1}, -1, false},
    };
    auto vip = rt::find<VipProxy>();
    auto& button = hud()->firstRechargeBtn;
    ASSERT_TRUE(vip && button);
    for (const auto& c : cases) {
        vip->hasGainFirstRechargAward = c.firstRechargeTaken;
        bool* flags[] = {&proxy->hasGain1, &proxy->canGain1, &proxy->hasGain2,
                         &proxy->canGain2, &proxy->hasGain3, &proxy->canGain3};
        for (size_t i = 0; i < 6; ++i) *flags[i] = c.flags[i] != 0;
        button->setVisible(true);
        button->isOpen = true;
        feed(1076, Fields().intv(c.taken));
        EXPECT_EQ(!button->visible(), c.closed) << c.taken;
        EXPECT_EQ(!button->isOpen, c.closed) << c.taken;
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(*flags[i], c.flags[i] != 0 || (i % 2 == 0 && int32_t(i / 2) == c.taken))
                << c.taken << " flag " << i;
    }

    proxy->canGain2 = false;
    feed(1075, Fields().intv(1));
    EXPECT_TRUE(proxy->canGain2);
    proxy->canGain1 = proxy->canGain3 = false;
    feed(1075, Fields().intv(3));
    feed(1075, Fields().intv(-1));
    EXPECT_FALSE(proxy->canGain1 || proxy->canGain3) << "no gift of that index";
    EXPECT_TRUE(requests().empty());
}

TEST_F(SignIn, AGiftListBeyondTheTableEndsAtTheFirstUnknownGift) {
    feed(GIFTS, gifts(0, {0, 0, 0, 0, 0}));
    EXPECT_EQ(proxy->onlineAwardList.size(), 3u) << "the table has three gifts";
}

}  // namespace
