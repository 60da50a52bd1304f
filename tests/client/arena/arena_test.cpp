// The arena's protocol against a connected client: the full state and each
// partial update from byte fixtures (lists replaced, the streak king, the
// challenger patch), the reward texts, the three requests byte by byte, the
// challenge's checks in their order, the clearing price and the report
// lines with their name links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "VO/challenge/ChallengeInfoRead.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace hud {
namespace {

using nettest::Bytes;

// Server bodies go in through reply, the arena proxy parses them, and each test reads back the
// proxy's fields, the board's dataUpdata flag, or the bytes a send put on the wire. Most tests
// load sampleState first, because the partial updates and the challenger patch work on what the
// full state left behind. The proxy, the board and the recorders live for a whole test, so the
// table-driven tests reset the fields they compare before each row. requests() hands over only
// what was sent since its last call, which lets one row check a question and then its answer
// separately.
std::string text(uint32_t id) { return ClientText::get(id); }
// Fills the "{xx}" placeholder of the report texts. The two price questions use "{x}" instead, so
// their tests call StringTool::replace themselves.
std::string fill(uint32_t id, const std::string& v) { return StringTool::replace(text(id), "{xx}", v); }

class ArenaProtocol : public ArenaTest {
protected:
    // The base fixture comes first, then a recorder for the two notifications these tests count.
    // The name "ArenaNotes" given here is the one TearDown removes it by, so the two strings must
    // stay equal.
    void SetUp() override {
        ArenaTest::SetUp();
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::ACTIVITY_COUNT_CHANGE.name, EventConst::SHOW_RECHARGE_ALERT.name},
            "ArenaNotes");
        rt::Facade::getInstance().registerMediator(notes);
    }
    // The facade is a shared instance, so the recorder is taken out by name before the base
    // fixture goes down; left in, it would still be registered when the next test starts.
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("ArenaNotes");
        ArenaTest::TearDown();
    }
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

TEST_F(ArenaProtocol, TheFullStateReplacesEverythingAndKeepsTheLastKing) {
    // Moves the client clock off zero, so that a countdown stored as a plain number of seconds
    // differs from one stored as an end time.
    advance(7000);
    ArenaState s = sampleState();
    // Two kings in one list show which one is kept: the last, "Second" with a streak of 11, and
    // not the first with 4.
    s.kings = {{INFANTRY, "First", 4, 9}, {ARMOUR, "Second", 11, 3}};
    reply(ARENA_INIT, s.body());
    EXPECT_EQ(arena->challengeGold, 10);
    EXPECT_EQ(arena->clearTimeBasc, 600) << "minutes become seconds";
    EXPECT_EQ(arena->clearCdGold, 2);
    EXPECT_EQ(arena->selfRank, 120);
    EXPECT_EQ(arena->selfStreak, 3);
    EXPECT_EQ(arena->challengeCount, 5);
    // The countdown is kept as an end time on the client clock: 7 seconds already run plus the 5
    // the state carries gives 12.
    EXPECT_EQ(arena->rankAwardCd, 7 + 5);
    // ASSERT and not EXPECT, because the lines below index the list and would read past its end if
    // entries were missing.
    ASSERT_EQ(arena->players.size(), 5u);
    EXPECT_EQ(arena->players[2].rank, 117);
    EXPECT_EQ(arena->players[2].player->name, "Rival2");
    EXPECT_EQ(arena->players[2].player->lv, 22u);
    EXPECT_EQ(arena->players[2].player->index2, "k2");
    EXPECT_EQ(arena->players[2].player->bImg, uint32_t(INFANTRY)) << "the portrait is the template's";
    ASSERT_EQ(arena->reports.size(), 2u);
    EXPECT_EQ(arena->reports[1].reportId, 9002);
    EXPECT_EQ(arena->reports[1].targetPlayer->name, "Rival3");
    EXPECT_EQ(arena->reports[1].oldRank, 118);
    ASSERT_EQ(arena->ranks.size(), 2u);
    EXPECT_EQ(arena->ranks[0].player->createId, 501);
    EXPECT_EQ(arena->ranks[0].title, "3");
    ASSERT_TRUE(arena->streakWinner);
    EXPECT_EQ(arena->streakWinner->player->name, "Second");
    EXPECT_EQ(arena->streakCount, 11);
    ASSERT_EQ(arena->koReward.size(), 1u);
    EXPECT_EQ(arena->koReward[0].count, 30);
    EXPECT_EQ(arena->nextStreakCount, 5);
    // One full state announces the activity count once; the short-state test relies on the same
    // count to show that a failed read announces nothing.
    EXPECT_EQ(notes->count(EventConst::ACTIVITY_COUNT_CHANGE), 1u);
    EXPECT_TRUE(board->dataUpdata);

    // A second state with shorter lists and no king replaces, never merges.
    ArenaState t;
    // One challenger replaces five. The reports, ranks, rank reward and king are left empty, so
    // anything that survives this reply was merged.
    t.players = {{"x", ARMOUR, 3, "Only", 7}};
    t.rankAward = {};
    reply(ARENA_INIT, t.body());
    ASSERT_EQ(arena->players.size(), 1u);
    EXPECT_TRUE(arena->reports.empty());
    EXPECT_TRUE(arena->ranks.empty());
    EXPECT_TRUE(arena->rankAward.empty());
    EXPECT_FALSE(arena->streakWinner);
    // With no king the streak falls back to a fixed value instead of keeping the 11 from the first
    // state.
    EXPECT_EQ(arena->streakCount, ChallengeProxy::NO_KING_STREAK);
}

TEST_F(ArenaProtocol, AShortStateChangesNothing) {
    reply(ARENA_INIT, sampleState().body());
    ArenaState other = sampleState();
    // The second state differs from the first in its rank, 7 against 120, and in having one
    // challenger fewer, so a half-applied body would show in either field.
    other.selfRank = 7;
    other.players.pop_back();
    Bytes body = other.body();
    // Dropping just the last byte lets nearly all of the body parse before the read fails. Values
    // stored while reading would already have changed by then, so this checks that the state is
    // applied only once it is complete.
    body.pop_back();
    reply(ARENA_INIT, body);
    EXPECT_EQ(arena->selfRank, 120);
    EXPECT_EQ(arena->players.size(), 5u);
    EXPECT_EQ(notes->count(EventConst::ACTIVITY_COUNT_CHANGE), 1u);
}

TEST_F(ArenaProtocol, AnUnknownTemplateStillGivesAnEntry) {
    ArenaState s;
    // The unknown template comes first and a known one second: if the reader stopped or lost its
    // place at the unknown id, "Next" would be missing or garbled.
    s.players = {{"a", 987654, 4, "Ghost", 3}, {"b", INFANTRY, 5, "Next", 4}};
    reply(ARENA_INIT, s.body());
    ASSERT_EQ(arena->players.size(), 2u);
    EXPECT_EQ(arena->players[0].player->name, "Ghost");
    EXPECT_EQ(arena->players[0].player->id, 987654);
    EXPECT_EQ(arena->players[0].player->bImg, 0u) << "no portrait";
    EXPECT_EQ(arena->players[1].player->name, "Next");
}

TEST_F(ArenaProtocol, EachPartialUpdateMovesItsFields) {
    reply(ARENA_INIT, sampleState().body());
    // Three seconds on the clock make the rank reward time of 60 come out as 63 below.
    advance(3000);
    struct Case {
        const char* what;
        Fields body;
        std::function<void()> check;
    };
    Fields f1, f2, f3, f4, f4none, f5, f6, f7, f8, f10, f12, f99;
    // The first int of each body is its kind, and the rest depends on it. The rows run in order on
    // one proxy with no reset between them: "no king" must clear the K2 that the row before it
    // set. In "own info" the ints 90, 91, 8, 7, 0, 2 land in highRank, selfRank, highStreak,
    // selfStreak, challengeCount and vipCount, in that order.
    const std::vector<Case> cases = {
        {"ladder", list(f1.intv(1), std::vector<RankRec>{{"n", 9, ARMOUR, 3, "New", 1, 7}}, rank),
         [&] {
             ASSERT_EQ(arena->ranks.size(), 1u);
             EXPECT_EQ(arena->ranks[0].title, "7");
         }},
        {"reports", list(f2.intv(2), std::vector<ReportRec>{}, report), [&] { EXPECT_TRUE(arena->reports.empty()); }},
        {"challengers", list(f3.intv(3), std::vector<PlayerRec>{{"p", INFANTRY, 9, "P", 50}}, player),
         [&] {
             ASSERT_EQ(arena->players.size(), 1u);
             EXPECT_EQ(arena->players[0].rank, 50);
         }},
        {"king", rewards(list(f4.intv(4), std::vector<KingRec>{{INFANTRY, "K2", 13, 2}}, king), {{3, 0, 77}}),
         [&] {
             ASSERT_TRUE(arena->streakWinner);
             EXPECT_EQ(arena->streakWinner->player->name, "K2");
             EXPECT_EQ(arena->streakCount, 13);
             EXPECT_EQ(arena->koReward.at(0).count, 77);
         }},
        {"no king", rewards(f4none.intv(4).intv(0), {{3, 0, 5}}),
         [&] {
             EXPECT_FALSE(arena->streakWinner);
             // An empty king list still sets the streak, here to 6, so the 13 of the previous king
             // does not linger.
             EXPECT_EQ(arena->streakCount, 6);
             EXPECT_EQ(arena->koReward.at(0).count, 5) << "the knock-out reward is still replaced";
         }},
        {"own info", f5.intv(5).intv(90).intv(91).intv(8).intv(7).intv(0).intv(2),
         [&] {
             EXPECT_EQ(arena->highRank, 90);
             EXPECT_EQ(arena->selfRank, 91);
             EXPECT_EQ(arena->highStreak, 8);
             EXPECT_EQ(arena->selfStreak, 7);
             EXPECT_EQ(arena->challengeCount, 0);
             EXPECT_EQ(arena->vipCount, 2);
         }},
        {"rank reward", rewards(f6.intv(6), {}), [&] { EXPECT_TRUE(arena->rankAward.empty()); }},
        {"rank reward time", rewards(f7.intv(7).intv(60), {{3, 0, 9}}),
         [&] {
             EXPECT_EQ(arena->rankAwardCd, 3 + 60);
             EXPECT_EQ(arena->rankAward.at(0).count, 9);
         }},
        {"streak rewards", rewards(rewards(f8.intv(8), {{3, 0, 1}}).intv(0), {}),
         [&] {
             EXPECT_EQ(arena->streakAward.at(0).count, 1);
             // The next streak count sits between the two reward lists of kind 8, so a 0 followed
             // by an empty list means no further streak reward.
             EXPECT_EQ(arena->nextStreakCount, 0);
             EXPECT_TRUE(arena->nextStreakAward.empty());
         }},
        {"streak state", f10.intv(10).intv(1), [&] { EXPECT_EQ(arena->streakAwardState, 1); }},
        {"prices", f12.intv(12).intv(-1).intv(0).intv(-1).intv(4),
         [&] {
             // Negative prices are stored as they come. The challenge test shows their effect: -1
             // for the challenge fights without a question, and -1 for clearing offers none.
             EXPECT_EQ(arena->challengeGold, -1);
             EXPECT_EQ(arena->clearTimeBasc, 0);
             EXPECT_EQ(arena->clearCdGold, -1);
             EXPECT_EQ(arena->vipCount, 4);
         }},
        {"unknown kind", f99.intv(99), [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each reply, since the true left by the previous row would hide a kind
        // that fails to mark the board.
        board->dataUpdata = false;
        reply(ARENA_PART, c.body);
        c.check();
        EXPECT_TRUE(board->dataUpdata) << "every kind but 11 marks the board";
    }
    board->dataUpdata = false;
    // Kind 9 is sent with nothing after it and still has to mark the board.
    reply(ARENA_PART, Fields().intv(9));
    EXPECT_TRUE(board->dataUpdata);
}

TEST_F(ArenaProtocol, TheChallengerPatchTouchesOnlyMatchingRanks) {
    reply(ARENA_INIT, sampleState().body());
    // Kept only to compare addresses: the patch must write into the existing player object, so
    // anything holding that object sees the new values.
    const GeneralVO* before = arena->players[0].player.get();
    struct Case {
        const char* what;
        PlayerRec a, b;
        bool marks;
        std::function<void()> check;
    };
    // The rank in each record decides which challenger it patches; the sample has 115, 116 and 117
    // at indexes 0, 1 and 2. In "same template" the record for rank 115 changes index 0 while rank
    // 2 matches nobody and is dropped, and that single match is enough to mark the board.
    const std::vector<Case> cases = {
        {"no rank matches",
         {"z", ARMOUR, 9, "Nobody", 1},
         {"y", ARMOUR, 9, "Noone", 2},
         false,
         [&] {
             EXPECT_EQ(arena->players[0].player->name, "Rival0");
             EXPECT_EQ(arena->players[0].player.get(), before);
         }},
        {"same template",
         {"k0b", INFANTRY, 33, "Renamed", 115},
         {"y", ARMOUR, 9, "Noone", 2},
         true,
         [&] {
             const auto& p = arena->players[0].player;
             EXPECT_EQ(p.get(), before) << "patched in place";
             EXPECT_EQ(p->name, "Renamed");
             EXPECT_EQ(p->lv, 33u);
             EXPECT_EQ(p->index2, "k0b");
         }},
        {"another template",
         {"k1b", ARMOUR, 40, "Armoured", 116},
         {"k2b", INFANTRY, 41, "Same", 117},
         true,
         [&] {
             const auto& p = arena->players[1].player;
             EXPECT_EQ(p->id, ARMOUR);
             EXPECT_EQ(p->bImg, uint32_t(ARMOUR)) << "the portrait follows the new template";
             EXPECT_EQ(p->name, "Armoured");
             EXPECT_EQ(arena->players[2].player->name, "Same");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board->dataUpdata = false;
        Fields f;
        // A kind 11 body is the kind followed by exactly two player records with no count before
        // them.
        f.intv(11);
        player(f, c.a);
        player(f, c.b);
        reply(ARENA_PART, f);
        c.check();
        EXPECT_EQ(board->dataUpdata, c.marks);
    }
}

TEST_F(ArenaProtocol, TheRewardTextsWaitForTheFightEnd) {
    reply(ARENA_TEXTS, Fields().str("ko one").str("reward one"));
    // A second pair of texts arriving before the fight ends overwrites the first; they are not
    // queued or joined.
    reply(ARENA_TEXTS, Fields().str("ko two").str("reward two"));
    EXPECT_EQ(arena->rewardKoStr, "ko two");
    EXPECT_EQ(arena->rewardStr, "reward two");
    // The body has the first string but not the second. Neither field may change, so both are read
    // before either is stored.
    reply(ARENA_TEXTS, Fields().str("short"));
    EXPECT_EQ(arena->rewardKoStr, "ko two") << "a short body changes nothing";
}

TEST_F(ArenaProtocol, TheRequestsAreWrittenByteForByte) {
    reply(ARENA_INIT, sampleState().body());
    send(PacketConst::ARENA_FIGHT_S, 115);
    send(PacketConst::ARENA_REWARD_CW_DRAW_S);
    send(PacketConst::ARENA_BATTLEREPORT_WATCH_S, 9002);
    // Ints go out as four bytes, lowest first: 115 is 0x73, and 9002 is 0x232a, sent as 2a 23 00
    // 00. The streak draw has an empty body.
    EXPECT_EQ(requests(), (std::vector<Sent>{{ARENA_FIGHT, Bytes{0x73, 0, 0, 0}},
                                             {ARENA_STREAK_DRAW, Bytes{}},
                                             {ARENA_WATCH, Bytes{0x2a, 0x23, 0, 0}}}));
}

TEST_F(ArenaProtocol, TheChallengeChecksInOrder) {
    const Bytes rank = Fields().intv(118);
    // The clearing price in this question is 2 because the rows set challengeCd to 0 while the
    // cool-down blocks, which counts as one step at 2 gold.
    const std::string clearAsk = StringTool::replace(text(4855), "{x}", "2");
    const std::string priceAsk = StringTool::replace(text(4857), "{x}", "10");
    struct Case {
        const char* what;
        bool sweeping, inCd;
        int32_t count, price, clearGold, gold;
        std::vector<Sent> sent;
        std::vector<std::string> messages;
        std::string alert;  // the question shown ("" none, "#21002" the recharge offer)
        int32_t key;        // its no-reminder key
        std::vector<Sent> onYes;
    };
    // The blocked rows still have 5 challenges left, which shows the cool-down is checked before
    // the count. With clearing at 2 gold, 100 gold brings the question, 1 gold brings the recharge
    // offer, and a price of -1 ends it silently. Only with no challenges left does the challenge
    // price matter: 10 asks first, -1 sends the fight at once even with 0 gold.
    const std::vector<Case> cases = {
        {"sweeping", true, false, 5, 10, 2, 100, {}, {text(6021)}, "", 0, {}},
        {"blocked, clearing offered", false, true, 5, 10, 2, 100, {}, {}, clearAsk, 2, {{CD_CLEAR, Bytes{1, 0, 0, 0}}}},
        {"blocked, too little gold", false, true, 5, 10, 2, 1, {}, {}, "#21002", 0, {}},
        {"blocked, no clearing", false, true, 5, 10, -1, 100, {}, {}, "", 0, {}},
        {"challenges left", false, false, 1, 10, 2, 100, {{ARENA_FIGHT, rank}}, {}, "", 0, {}},
        {"none left, no price", false, false, 0, -1, 2, 0, {{ARENA_FIGHT, rank}}, {}, "", 0, {}},
        {"none left, a price", false, false, 0, 10, 2, 100, {}, {}, priceAsk, 22, {{ARENA_FIGHT, rank}}},
    };
    reply(ARENA_INIT, sampleState().body());
    auto sweep = rt::find<MopupBoardMediator>();
    ASSERT_TRUE(sweep);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sweep->setRun(c.sweeping);
        arena->isInCd = c.inCd;
        arena->challengeCd = 0;
        arena->challengeCount = c.count;
        arena->challengeGold = c.price;
        arena->clearCdGold = c.clearGold;
        arena->vipCount = 3;  // plays no part
        self->gold = c.gold;
        // Both recorders are emptied for each row, so last() can only find what this row's send
        // caused.
        screens->clear();
        notes->clear();
        send(PacketConst::ARENA_FIGHT_S, 118);
        EXPECT_EQ(requests(), c.sent);
        EXPECT_EQ(messages(), c.messages);
        auto alert = screens->last(EventConst::SHOW_ALERT);
        if (c.alert.empty()) {
            EXPECT_FALSE(alert);
        } else if (c.alert == "#21002") {
            ASSERT_TRUE(alert);
            // The recharge offer is recognised by its alert id; the other questions are compared
            // by their finished text.
            EXPECT_EQ(alert->id, 21002u);
            EXPECT_EQ(alert->yesLableId, 2703);
        } else {
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->desc, c.alert);
            EXPECT_EQ(alert->targetBtn, AlertOptions::TodayKey(c.key));
            // Runs the answer the player would give. The requests were already collected above, so
            // the next comparison sees only what the yes itself sends.
            alert->yesFun();
            EXPECT_EQ(requests(), c.onYes);
        }
        // The board's flag goes up for the clearing question alone, not for the price question or
        // the recharge offer, and is put down by hand so it cannot carry into the next row.
        EXPECT_EQ(board->isShowClearAlert, c.alert == clearAsk);
        board->isShowClearAlert = false;
    }
    // The price goes through the recharge check with its short-gold text.
    auto ask = notes->last(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->needed, 10);
    EXPECT_EQ(ask->message, StringTool::replace(text(21001), "{x}", "10"));
    // Switches the sweep off again on the mediator that the first row's check depends on.
    sweep->setRun(false);
}

TEST_F(ArenaProtocol, TheClearingPriceCountsWholeSteps) {
    struct Case {
        int32_t left, step, gold;
        bool blocking;
        int32_t steps, cost;
    };
    // Steps are the seconds left divided by the step length, rounded up and never below one, and
    // the cost is steps times gold. 601 over 600 gives 2 steps and 2 x 3 = 6 gold; 100 over 60
    // also gives 2 steps, but at 0 gold costs nothing.
    const Case cases[] = {
        {0, 600, 3, true, 1, 3},     // the end has passed while it blocks: one step
        {1, 600, 3, false, 1, 3},    //
        {600, 600, 3, false, 1, 3},  //
        {601, 600, 3, false, 2, 6},  // one second more: a second step
        {3600, 0, 5, false, 1, 5},   // no step length: the whole cool-down is one step
        {100, 60, 0, false, 2, 0},   // clearing for free
    };
    advance(50000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // challengeCd is an end time and not a duration: with now at 50, a row with 601 seconds
        // left stores 651.
        arena->challengeCd = 50 + c.left;
        arena->isInCd = c.blocking;
        arena->clearTimeBasc = c.step;
        arena->clearCdGold = c.gold;
        EXPECT_EQ(arena->clearSteps(50), c.steps);
        EXPECT_EQ(arena->clearCost(50), c.cost);
    }
}

TEST_F(ArenaProtocol, ReportLinesFollowTypeOutcomeAndRankMove) {
    // Builds a report from just the four values that shape the sentence; the opponent is always
    // the same renamed template player.
    auto line = [](int16_t type, int16_t won, int32_t oldRank, int32_t newRank) {
        ChallengeReportVo r;
        r.type = type;
        r.winType = won;
        r.oldRank = oldRank;
        r.rank = newRank;
        r.targetPlayer = ChallengeInfoRead::playerOf(INFANTRY);
        r.targetPlayer->name = "Foe";
        return ChallengeInfoRead::reportDesc(r);
    };
    GeneralVO foe = *ChallengeInfoRead::playerOf(INFANTRY);
    foe.name = "Foe";
    // The expected link comes from nameLink itself, so this test checks only how the sentence is
    // put together; the link's own content is covered by the next test.
    const std::string link = ChallengeInfoRead::nameLink(foe);
    struct Case {
        int16_t type, won;
        int32_t oldRank, newRank;
        std::string expected;
    };
    // The type and outcome pick the opening text, and the rank move picks the ending: 4864 for a
    // smaller number, 4865 for a larger one, 4863 for no change. The move follows the numbers and
    // not the outcome, as in type 4, won but going from 10 to 15. A won type 3 has no outcome text
    // and joins its ending with a comma, while a lost one borrows type 1's opening. An unknown
    // type leaves only the ending.
    const std::vector<Case> cases = {
        {1, 1, 20, 10, fill(4859, link) + text(4861) + fill(4864, "10")},
        {1, 0, 10, 20, fill(4859, link) + text(4862) + fill(4865, "20")},
        {2, 1, 10, 10, fill(4860, link) + text(4861) + text(4863)},
        {2, 0, 10, 12, fill(4860, link) + text(4862) + fill(4865, "12")},
        {3, 1, 10, 10, fill(4868, link) + "。"},
        {3, 1, 20, 10, fill(4868, link) + "，" + fill(4864, "10")},
        {3, 0, 10, 10, fill(4859, link) + text(4862) + text(4863)},
        {4, 1, 10, 15, fill(4860, link) + text(4861) + fill(4865, "15")},
        {7, 1, 10, 10, text(4863)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.won << " " << c.oldRank << "->" << c.newRank);
        EXPECT_EQ(line(c.type, c.won, c.oldRank, c.newRank), c.expected);
    }
}

TEST_F(ArenaProtocol, ANameCannotBreakOutOfItsLink) {
    GeneralVO p = *ChallengeInfoRead::playerOf(INFANTRY);
    // Holds both a tag and a single quote, the two ways a name could change the markup around it.
    p.name = "<b>x' onclick='y";
    const std::string link = ChallengeInfoRead::nameLink(p);
    EXPECT_EQ(link.find("<b>x"), std::string::npos);
    EXPECT_EQ(link.find("x' "), std::string::npos) << "the quote cannot end the event attribute";
    // The event part must still carry the name, in escaped form, so that the link works for such a
    // player.
    EXPECT_NE(link.find("event:&lt;b&gt;x"), std::string::npos);
    // The report read from the wire carries the escaped link.
    ArenaState s;
    s.reports = {{1, "k", 1, 1, 5, 4, p.name, INFANTRY}};
    reply(ARENA_INIT, s.body());
    ASSERT_EQ(arena->reports.size(), 1u);
    EXPECT_EQ(arena->reports[0].desc.find("<b>x"), std::string::npos);
    // The whole link must appear unchanged in the sentence, which shows the wire path builds its
    // text through nameLink as well.
    EXPECT_NE(arena->reports[0].desc.find(link), std::string::npos);
}

}  // namespace
}  // namespace hud
