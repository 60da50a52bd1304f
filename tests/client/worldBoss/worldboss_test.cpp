// The world boss against a connected client: the two countdowns on the
// test clock, the requests byte by byte, the replies from byte fixtures
// (entry, start, fight, each fight's award and the death step, ranking,
// life, buffs), the HUD's panels on the display tree (rows, colours, the
// row menu, the shares, the floating damage, the VIP gates, the boxes), the
// death-time board, and the automatic participation: its state messages,
// the hall's question and the board's blocks.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/WorldBossBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Command/worldBoss/net/WorldBossReplies.h"
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightBoardMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossBloodMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossCountDownMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGainBenefitMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossPunishMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossRankMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "NoteRecorder.h"
#include "ScreenLayout.h"
#include "ScreenPixels.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "VO/fight/WorldBossRankVO.h"
#include "VO/newSence/RoomVO.h"
#include "WireFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/comm/CheckBox.h"
#include "view/comm/NumericStepper.h"
#include "view/worldboss/WorldBossAutoFightSettingComponent.h"

namespace hud {
namespace {

using nettest::Bytes;

// Several of these numbers serve in both directions: GAIN, BUY, ENTER and JOIN appear below as
// sent requests and as replies with a different body. CANCEL is only expected as a request, and
// the others are only fed in as replies.
constexpr uint16_t GAIN = 704, BUY = 705, CANCEL = 706, ENTER = 707, START = 708, FIGHT = 709, AWARD = 710, RANK = 711,
                   HP = 713, INIT = 1064, JOIN = 1065, UPDATE = 1072, HOOKING = 1074;

// Tests act through three seams: reply() feeds a server message in, requests() returns what was
// sent since its last call and empties that list, and the recorders `notes` and `screens` keep
// notifications in order until cleared. Time passes with advance(), so a timer result needs an
// explicit step of the clock.
class WorldBoss : public WireTest {
protected:
    // The base SetUp comes first because the proxies looked up here must already be registered.
    // The closing requests() call throws away whatever was sent during the setup, so each test
    // starts with an empty list.
    void SetUp() override {
        WireTest::SetUp();
        testsupport::registerLibrary("worldBossUiSwf");
        testsupport::registerLibrary("worldbossautofightSwf");
        boss = rt::find<FBWorldBossProxy>();
        ASSERT_TRUE(boss);
        self = rt::find<GeneralInfosProxy>()->selfGeneral();
        ASSERT_TRUE(self);
        // The ranking finds the player's own row by this name, so ranking bodies use "Me" for it.
        // Gold 100 and VIP level 10 lie above the prices and gates tested below, so a test that is
        // about a limit has to lower them itself.
        coreOf(*self).name = "Me";
        valuesOf(*self).gold = 100;
        coreOf(*self).vipLevel = 10;
        // The recorder hears just the notifications listed here. A test that expects a count of 0
        // for one that is not in the list would pass without proving anything, so add a name here
        // before asserting on it.
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{
                EventConst::SHOW_WORLD_BOSS_COUNT_DOWN_TIME, EventConst::SHOW_WORLD_BOSS_PUNISH_TIME,
                EventConst::SHOW_WORLD_BOSS_CONTENT_BY_TYPE, EventConst::SHOW_WORLD_BOSS_SELF_HURT,
                EventConst::SHOW_WORLD_BOSS_RANK, EventConst::UPDATE_WORLD_BOSS_BTN_STATE, EventConst::HIDE_UI,
                EventConst::HIDE_ALERT, EventConst::WORLD_BOSS_AUTO_FIGHT, EventConst::CHAT_CHANGECHANNEL,
                EventConst::WORLD_BOSS_AUTO_FIGHT_STATE_CHANGE, EventConst::SHOW_RECHARGE_ALERT},
            "WorldBossNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    // The recorder is removed by the name it was built with, so the two strings must stay equal.
    // It goes before the base TearDown, while the facade still has the test's set-up.
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("WorldBossNotes");
        WireTest::TearDown();
    }
    // In a world boss room, with the HUD shown and made visible.
    void enterRoomWithHud() {
        // The room has to be in the proxy before FB_RES_LOADED goes out, because the HUD appears
        // in answer to that note and depends on the kind of room. The helper returns void since
        // ASSERT_TRUE leaves the function it stands in by a plain return.
        auto room = std::make_shared<RoomVO>();
        room->id = 950;
        room->roomType = RoomVO::WORLD_BOSS;
        rt::find<FbSceneProxy>()->room = room;
        send(EventConst::FB_RES_LOADED);
        advance(50);
        hudView = rt::find<WorldBossMediator>();
        ASSERT_TRUE(hudView && hudView->hasComponent());
    }
    // The bodies come in the order they were sent since the last clear(), so comparing the whole
    // vector checks order, repeats and missing ticks at once.
    std::vector<int32_t> counts() const { return notes->bodies(EventConst::SHOW_WORLD_BOSS_COUNT_DOWN_TIME); }
    std::vector<int32_t> punishes() const { return notes->bodies(EventConst::SHOW_WORLD_BOSS_PUNISH_TIME); }
    std::vector<std::string> messages() const { return screens->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    std::vector<UIConstWrapper> punishBoards() const {
        std::vector<UIConstWrapper> out;
        // SHOW_UI is shared by many boards, so the death-time board is picked out by the address
        // of its constant, not by comparing contents.
        for (const auto& w : screens->bodies(EventConst::SHOW_UI))
            if (w.uiConst == &GameConst::WORLD_BOSS_PUNISH_TIME_CONST) out.push_back(w);
        return out;
    }
    // Runs the confirmation of the last alert.
    void yes() {
        // Takes the newest alert, so it must be called straight after the action that asks. With
        // no alert, or one without a yes handler, the assertion fails instead of calling an empty
        // function.
        auto alert = screens->last(EventConst::SHOW_ALERT);
        ASSERT_TRUE(alert && alert->yesFun);
        alert->yesFun();
    }
    // Six integers in wire order. The index counts from 0 while the proxy's headIndex counts from
    // 1, so an index of 1 is read back as 2.
    static Bytes enterBody(int32_t index, int32_t countDown, int32_t life, int32_t full, int32_t punish, int32_t hurt) {
        return Fields().intv(index).intv(countDown).intv(life).intv(full).intv(punish).intv(hurt);
    }
    // The boss's full life and the row count come first, then name, rank and damage for each row.
    // Ranks are numbered from 1 in the order given, so callers must pass the rows already sorted
    // by damage.
    static Bytes rankBody(int32_t full, const std::vector<std::pair<std::string, int32_t>>& rows) {
        Fields f;
        f.intv(full).intv(int32_t(rows.size()));
        int rank = 1;
        for (const auto& [name, hurt] : rows) f.str(name).intv(rank++).intv(hurt);
        return f;
    }

    std::shared_ptr<FBWorldBossProxy> boss;
    PlayerVOPtr self;
    std::shared_ptr<testsupport::NoteRecorder> notes;
    // Stays null until enterRoomWithHud() has run; tests that never enter the room must not touch
    // it.
    std::shared_ptr<WorldBossMediator> hudView;
};

// Both setters notify their value at once and then once a second down to 0. The getter keeps
// returning the received value, which is how other code can tell that a time was set even after
// its display reached 0.
TEST_F(WorldBoss, TheCountdownsSendTheirValueThenTheSecondsLeftAndKeepTheReceivedValue) {
    struct Row {
        int32_t set;
        std::vector<int32_t> sent;
    };
    // A negative time is notified as a single 0, yet the getter still returns -1: the value is
    // limited for display and not in storage.
    for (const Row& row : std::vector<Row>{{5, {5, 4, 3, 2, 1, 0}}, {0, {0}}, {-1, {0}}}) {
        SCOPED_TRACE(row.set);
        notes->clear();
        boss->setCountDownTime(row.set);
        boss->setPunishTime(row.set);
        // Eight seconds is longer than the longest row of five, so a timer that ran on past 0
        // would add entries and fail the comparison.
        advance(8000);
        EXPECT_EQ(counts(), row.sent);
        EXPECT_EQ(punishes(), row.sent);
        EXPECT_EQ(boss->countDownTime(), row.set) << "the received value is not counted down";
        EXPECT_EQ(boss->punishTime(), row.set);
    }
    // A new value replaces the running timer: no further ticks of the old one.
    notes->clear();
    boss->setCountDownTime(5);
    // After 2.1 seconds the first timer has sent 5, 4 and 3. The new value then sends 2, 1 and 0,
    // which makes one unbroken list; a surviving old timer would mix its own 2, 1 and 0 into it.
    advance(2100);
    boss->setCountDownTime(2);
    advance(5000);
    EXPECT_EQ(counts(), (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
    // Two death times in one second: one timer, for the second.
    notes->clear();
    boss->setPunishTime(9);
    // The 9 is still notified because each set sends its value at once, but no 8 follows, since
    // the second call replaces the timer before its first tick.
    boss->setPunishTime(3);
    advance(5000);
    EXPECT_EQ(punishes(), (std::vector<int32_t>{9, 3, 2, 1, 0}));
}

// The buff number goes out as one byte, while the join request uses a flag byte followed by
// little-endian 32-bit integers.
TEST_F(WorldBoss, TheRequestsGoOutByteForByte) {
    send(PacketConst::WORLD_BOSS_COPY_GAIN_BUFF_S);
    send(PacketConst::WORLD_BOSS_COPY_BUY_BUFF_S, 1);
    send(PacketConst::WORLD_BOSS_COPY_BUY_BUFF_S, 2);
    send(PacketConst::WORLD_BOSS_COPY_CANCLE_P_S);
    send(PacketConst::ENTER_WORLDBOSS_FB_S);
    // The first field is the kind of participation and is written after the join flag. Kind 1
    // carries boss, buffs and revives, so {1, true, 1, 3, 0} becomes 01, 1, 1, 3, 0. Kind 2 has no
    // such fields and its body ends after the kind, as the last expected entry shows.
    send(PacketConst::ENTER_FOR_DATA_JOIN_S, AutoJoinRequest{1, true, 1, 3, 0});
    send(PacketConst::ENTER_FOR_DATA_JOIN_S, AutoJoinRequest{1, false, 2, 0, 0});
    send(PacketConst::ENTER_FOR_DATA_JOIN_S, AutoJoinRequest{2, true, 0, 0, 0});
    EXPECT_EQ(requests(), (std::vector<Sent>{{GAIN, {}},
                                             {BUY, {0x01}},
                                             {BUY, {0x02}},
                                             {CANCEL, {}},
                                             {ENTER, {}},
                                             {JOIN, nettest::hex("01 01000000 01000000 03000000 00000000")},
                                             {JOIN, nettest::hex("00 01000000 02000000 00000000 00000000")},
                                             {JOIN, nettest::hex("01 02000000")}}));
}

// One reply sets the life, both times and the boss, then picks what to show. The death time is
// looked at before the countdown, so a row with both set behaves like a dead player and not like
// one who waits.
TEST_F(WorldBoss, TheEntryReplyStartsTheTimesAndShowsWhatTheStateAsks) {
    struct Row {
        int32_t countDown, punish;
        std::vector<int32_t> shown;
        bool board, selfHurt;
    };
    const std::vector<Row> rows = {
        {0, 12, {1, 2}, true, true},  // dead: the death-time board, ranking and life bar
        {3, 0, {5}, false, false},    // waiting: the countdown alone
        {0, 0, {1, 2}, false, true},  // fighting
        {3, 12, {1, 2}, true, true},  // a death time goes before the countdown
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.countDown) + " " + std::to_string(row.punish));
        notes->clear();
        screens->clear();
        reply(ENTER, enterBody(1, row.countDown, 800, 1000, row.punish, 77));
        EXPECT_EQ(boss->headIndex, 2);
        EXPECT_EQ(boss->worldBossCurrentBlood(), 800);
        EXPECT_EQ(boss->worldBossTotalBlood(), 1000);
        EXPECT_EQ(boss->countDownTime(), row.countDown);
        EXPECT_EQ(boss->punishTime(), row.punish);
        // Exactly one content note is expected per reply, so a state can't first show one set of
        // panels and then another. The numbers 1 and 2 stand for ranking and life bar, 5 for the
        // countdown.
        const auto content = notes->bodies(EventConst::SHOW_WORLD_BOSS_CONTENT_BY_TYPE);
        ASSERT_EQ(content.size(), 1u);
        EXPECT_EQ(content[0].types, row.shown);
        EXPECT_TRUE(content[0].isShow);
        const auto boards = punishBoards();
        EXPECT_EQ(boards.size(), row.board ? 1u : 0u);
        if (row.board) {
            EXPECT_EQ(boards[0].event, "SHOW_WORLD_BOSS_PUNISH_TIME");
        }
        // The own damage of 77 is in each body but is passed on only when the ranking shows; in
        // the waiting state nothing is notified.
        EXPECT_EQ(notes->bodies(EventConst::SHOW_WORLD_BOSS_SELF_HURT),
                  row.selfHurt ? std::vector<int32_t>{77} : std::vector<int32_t>{});
    }
    // A short body changes nothing.
    boss->headIndex = 0;
    // Two of the six integers are present. headIndex was set to 0 beforehand because the rows left
    // it at 2; had the reply been applied in part, the index 4 would have made it 5.
    reply(ENTER, Fields().intv(4).intv(9));
    EXPECT_EQ(boss->headIndex, 0);
}

// With a first byte of 1 an index follows; with 0 the body ends there, and the last known boss is
// kept while the button is disabled.
TEST_F(WorldBoss, TheStartReplyReadsTheIndexOnlyWhileTheEventRuns) {
    reply(START, Fields().byte(1).intv(1));
    EXPECT_TRUE(boss->worldBossBtnEnabled);
    EXPECT_EQ(boss->headIndex, 2);
    reply(START, Fields().byte(0));
    EXPECT_FALSE(boss->worldBossBtnEnabled);
    EXPECT_EQ(boss->headIndex, 2) << "kept";
    EXPECT_EQ(notes->bodies(EventConst::UPDATE_WORLD_BOSS_BTN_STATE), (std::vector<bool>{true, false}));
    // An index no boss can have leaves none up.
    for (int32_t index : {-3, std::numeric_limits<int32_t>::max()}) {
        // The proxy stores index + 1, so -3 would give a negative boss and the largest int32 would
        // overflow. Both are turned into 0, the value for no boss.
        reply(START, Fields().byte(1).intv(index));
        EXPECT_EQ(boss->headIndex, 0) << index;
    }
}

TEST_F(WorldBoss, TheFightReplyEndsBothTimesAndOutsideTheRoomShowsNothing) {
    boss->setCountDownTime(30);
    boss->setPunishTime(20);
    // Cleared after both times were set, so that their opening 30 and 20 do not count and the
    // single 0 in each list can come only from the reply.
    notes->clear();
    reply(FIGHT, Fields().byte(1));
    EXPECT_TRUE(boss->worldBossHasFight);
    EXPECT_EQ(boss->countDownTime(), 0);
    EXPECT_EQ(boss->punishTime(), 0);
    EXPECT_EQ(counts(), std::vector<int32_t>{0});
    EXPECT_EQ(punishes(), std::vector<int32_t>{0});
    EXPECT_EQ(notes->count(EventConst::SHOW_WORLD_BOSS_CONTENT_BY_TYPE), 0u) << "no room scene shows";
    EXPECT_EQ(notes->count(EventConst::HIDE_ALERT), 0u);
    advance(3000);
    EXPECT_EQ(counts(), std::vector<int32_t>{0}) << "both timers stopped";
}

// The award's death time takes one of three ways: none, paid off by auto-revive for 5 gold, or
// started with its board. If auto-revive is ticked but gold is short, the tick is taken away and
// the board opens as though it had never been set.
TEST_F(WorldBoss, EachFightsAwardTellsTheMoneyAndTakesTheDeathStep) {
    enterRoomWithHud();
    using Award = R_WorldBossCopySingleAwardCmd;
    struct Row {
        const char* name;
        bool ticked;
        int32_t gold, punish;
        bool paid, board, tickedAfter;
        uint32_t later;  // the delayed message, 0 none
    };
    const std::vector<Row> rows = {
        {"no death time", true, 100, 0, false, false, true, 0},
        {"auto-revive paid with exactly 5 gold", true, 5, 20, true, false, true, Award::TEXT_REVIVED},
        {"auto-revive short of gold", true, 4, 20, false, true, false, Award::TEXT_REVIVE_SHORT},
        {"no auto-revive", false, 100, 20, false, true, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The order matters. Ticking needs 5 gold and pays at once for a short running death time,
        // so the time is set to 0 and the gold to 100 before the tick. The row's own gold is put
        // in afterwards, so that only the award is judged against it.
        boss->setPunishTime(0);
        valuesOf(*self).gold = 100;
        hudView->autoRebirth(row.ticked);
        valuesOf(*self).gold = row.gold;
        requests();
        screens->clear();
        notes->clear();
        // The first two numbers fill the money message, the third is the player's own damage, and
        // the last is the death time that drives the choice.
        reply(AWARD, Fields().intv(50).intv(200).intv(300).intv(4).intv(row.punish));
        const std::string money =
            StringTool::replace(StringTool::replace(ClientText::get(Award::TEXT_AWARD), "{p0}", "50"), "{p1}", "200");
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().front(), money);
        EXPECT_EQ(notes->bodies(EventConst::SHOW_WORLD_BOSS_SELF_HURT), std::vector<int32_t>{300});
        const std::vector<Sent> paid{{CANCEL, {}}};
        EXPECT_EQ(requests(), row.paid ? paid : std::vector<Sent>{});
        EXPECT_EQ(punishBoards().size(), row.board ? 1u : 0u);
        // A paid revive never starts the death time: with 5 gold and 20 seconds the proxy still
        // reads 0, so the player is not held. With 4 gold it reads 20.
        EXPECT_EQ(boss->punishTime(), row.board ? row.punish : 0);
        EXPECT_EQ(hudView->isAutoRebirth(), row.tickedAfter);
        // Checked before the clock moves and again 900 ms later, which shows both that the second
        // message is delayed and that it arrives, or stays away, as the row says.
        EXPECT_EQ(messages().size(), 1u) << "the later message waits";
        advance(900);
        if (row.later) {
            ASSERT_EQ(messages().size(), 2u);
            EXPECT_EQ(messages().back(), ClientText::get(row.later));
        } else {
            EXPECT_EQ(messages().size(), 1u);
        }
    }
}

// Ticking the box has two limits: fewer than 5 gold refuses the tick with a message, and a running
// death time of up to 30 seconds is paid off on the spot. At 31 seconds the tick holds but nothing
// is sent, and with no death time there is nothing to pay.
TEST_F(WorldBoss, TickingAutoReviveNeedsGoldAndPaysAShortDeathTimeAtOnce) {
    enterRoomWithHud();
    struct Row {
        int32_t gold, punish;
        bool ticked, paid;
        uint32_t message;
    };
    const std::vector<Row> rows = {
        {4, 10, false, false, WorldBossMediator::TEXT_REBIRTH_SHORT},
        {5, 30, true, true, WorldBossMediator::TEXT_REVIVED},
        {5, 31, true, false, 0},
        {5, 0, true, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.gold) + " gold, death time " + std::to_string(row.punish));
        // Unticks with plenty of gold so that the last row's state does not carry over. The gold
        // and death time must be in place before the tick below, since both are read at that
        // moment.
        valuesOf(*self).gold = 100;
        hudView->autoRebirth(false);
        valuesOf(*self).gold = row.gold;
        boss->setPunishTime(row.punish);
        requests();
        screens->clear();
        hudView->autoRebirth(true);
        EXPECT_EQ(hudView->isAutoRebirth(), row.ticked);
        const std::vector<Sent> paid{{CANCEL, {}}};
        EXPECT_EQ(requests(), row.paid ? paid : std::vector<Sent>{});
        advance(900);
        EXPECT_EQ(messages(),
                  row.message ? std::vector<std::string>{ClientText::get(row.message)} : std::vector<std::string>{});
    }
}

// Positive damage never shows less than 0.1%: 1 of 1000000 would be 0.0001% and is raised. Zero
// and negative damage give a plain "0%" without a decimal. A total of 0 gives the floor as well,
// so nothing is divided by it.
TEST_F(WorldBoss, TheShareHasOneDecimalAndAFloor) {
    struct Row {
        int64_t hurt, total;
        const char* text;
    };
    for (const Row& row : std::vector<Row>{{1, 1000000, "0.1%"},
                                           {1000, 1000, "100.0%"},
                                           {200, 1000, "20.0%"},
                                           {0, 1000, "0%"},
                                           {-5, 1000, "0%"},
                                           {300, 0, "0.1%"}}) {
        SCOPED_TRACE(std::to_string(row.hurt) + " of " + std::to_string(row.total));
        EXPECT_EQ(WorldBossRankVO::sharePercent(row.hurt, row.total), row.text);
    }
}

TEST_F(WorldBoss, TheRankingShowsTheFirstTenRowsWithTheirColoursAndMenus) {
    enterRoomWithHud();
    auto rank = rt::find<WorldBossRankMediator>();
    ASSERT_TRUE(rank && rank->hasView());
    reply(ENTER, enterBody(0, 0, 1000, 1000, 0, 0));  // the ranking shows
    EXPECT_TRUE(rank->clip()->visible());
    reply(RANK, rankBody(1000, {{"Ann", 200}, {"Me", 100}, {"Bob", 50}}));
    // Held as a reference on purpose: the same ten row views are reused for each reply, so later
    // checks through it see the newest ranking.
    const auto& rows = rank->rows();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rows[size_t(i)].view->visible(), i < 3) << "row " << i + 1;
    EXPECT_EQ(rows[0].name->text(), "Ann");
    EXPECT_EQ(rows[0].percent->text(), "20.0%");
    // The top places have colours of their own that win over the own-row colour. The player's
    // colour therefore shows only further down, as for the sixth row in the next ranking.
    EXPECT_EQ(rows[1].name->textColor(), 0xC000FFu) << "the own row keeps row 2's colour";
    EXPECT_FALSE(rows[1].hasMenu) << "no menu on the own row";
    EXPECT_TRUE(rows[0].hasMenu);

    std::vector<std::pair<std::string, int32_t>> twelve;
    // Builds P0 to P11 with "Me" in sixth place. Twelve rows are more than the panel holds, so P10
    // and P11 must be dropped and the tenth row ends on P9. The player moves from second to sixth
    // place, which forces the menu flags to be rewritten on both rows.
    for (int i = 0; i < 12; ++i) twelve.emplace_back(i == 5 ? "Me" : "P" + std::to_string(i), 100 - i);
    reply(RANK, rankBody(1000000, twelve));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(rows[size_t(i)].view->visible()) << "row " << i + 1;
    EXPECT_EQ(rows[9].name->text(), "P9");
    EXPECT_EQ(rows[5].name->textColor(), WorldBossRankMediator::SELF_COLOUR);
    EXPECT_EQ(rows[6].name->textColor(), WorldBossRankMediator::OTHER_COLOUR);
    EXPECT_EQ(rows[1].hasMenu, true) << "a row that showed the player now shows another";
    EXPECT_FALSE(rows[5].hasMenu);

    // The menu acts on the tapped row.
    tapAt(*rows[0].view);
    ASSERT_TRUE(rank->menu && rank->menu->visible());
    // Three choices in a row all act on P0, so the menu has to remember the tapped name after the
    // first one. Together they give two requests, in this order, and one chat note that opens the
    // channel with the name already typed.
    rank->chooseMenu(1);
    rank->chooseMenu(2);
    rank->chooseMenu(3);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0141, Fields().str("P0")}, {0x0139, Fields().str("P0").byte(0)}}));
    const auto chat = notes->bodies(EventConst::CHAT_CHANGECHANNEL);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].channel, 3);
    EXPECT_EQ(chat[0].text, "/P0 ");
    tapAt(*rows[5].view);
    EXPECT_FALSE(rank->menu->visible()) << "the own row has no menu";

    // The own line, and an empty list.
    boss->setWorldBossTotalBlood(1000);
    send(EventConst::SHOW_WORLD_BOSS_SELF_HURT, -5);
    EXPECT_EQ(rank->selfHurtText->text(), "0");
    EXPECT_EQ(rank->selfHurtPercent->text(), "0%");
    send(EventConst::SHOW_WORLD_BOSS_SELF_HURT, 250);
    EXPECT_EQ(rank->selfHurtPercent->text(), "25.0%");
    reply(RANK, rankBody(1000, {}));
    for (const auto& row : rows) EXPECT_FALSE(row.view->visible());
}

// The floating number is the difference between the old and the new life, so the entry reply first
// sets a known 1000 of 1000. The bar's mask is scaled by life over full life and stops at 1.
TEST_F(WorldBoss, TheLifeBarFloatsOnlyADecrease) {
    enterRoomWithHud();
    auto blood = rt::find<WorldBossBloodMediator>();
    ASSERT_TRUE(blood && blood->hasView());
    reply(ENTER, enterBody(0, 0, 1000, 1000, 0, 0));
    EXPECT_EQ(blood->bloodText->text(), "1000/1000");
    EXPECT_DOUBLE_EQ(blood->mask->scaleX(), 1.0);
    reply(HP, Fields().intv(800));
    EXPECT_EQ(blood->bloodText->text(), "800/1000");
    EXPECT_DOUBLE_EQ(blood->mask->scaleX(), 0.8);
    ASSERT_EQ(blood->floats().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<BitmapText>(blood->floats()[0]->getChildByName("digits"))->text(), "-200");
    reply(HP, Fields().intv(1300));
    EXPECT_EQ(blood->floats().size(), 1u) << "an increase floats nothing";
    EXPECT_DOUBLE_EQ(blood->mask->scaleX(), 1.0) << "held at a full bar";
    advance(2500);
    EXPECT_TRUE(blood->floats().empty()) << "back in the pool";

    // A fall from the top of the range to its bottom floats the clamped loss.
    reply(HP, Fields().intv(std::numeric_limits<int32_t>::max()));
    // The first reply is a rise and floats nothing. The second is a loss of 4294967295, which does
    // not fit an int32, so the change must be worked out in a wider type and then limited to the
    // lowest int32.
    reply(HP, Fields().intv(std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(std::dynamic_pointer_cast<BitmapText>(blood->floats().back()->getChildByName("digits"))->text(),
              "-2147483648");
    advance(2500);

    // A storm of decreases keeps the newest few afloat, each its own number.
    const size_t most = WorldBossBloodMediator::floatLimit.unsignedValue();
    // Calls the display step directly, without changing the life. When the limit is reached the
    // oldest number gives way: with a limit of 5, for example, -996 to -1000 would remain, which
    // is the range that the front and back checks compute.
    for (int i = 1; i <= 1000; ++i) blood->showChange(-i);
    ASSERT_EQ(blood->floats().size(), most);
    // Compares the display objects themselves. A pooled number handed out again while still afloat
    // would be in the list twice and make the set smaller.
    EXPECT_EQ(std::set(blood->floats().begin(), blood->floats().end()).size(), most) << "no number twice";
    EXPECT_EQ(std::dynamic_pointer_cast<BitmapText>(blood->floats().back()->getChildByName("digits"))->text(), "-1000");
    EXPECT_EQ(std::dynamic_pointer_cast<BitmapText>(blood->floats().front()->getChildByName("digits"))->text(),
              "-" + std::to_string(1000 - most + 1));
    advance(2500);
    EXPECT_TRUE(blood->floats().empty());
}

// The free offer and the paid buffs are driven by separate replies: one says whether an offer is
// open, the other how many purchases are left, with 0 hiding both paid buffs.
TEST_F(WorldBoss, TheBuffsFollowTheOffersThePurchasesLeftAndThePrices) {
    enterRoomWithHud();
    auto buffs = rt::find<WorldBossGainBenefitMediator>();
    ASSERT_TRUE(buffs && buffs->hasView());
    EXPECT_FALSE(buffs->mc3->visible());
    reply(GAIN, Fields().intv(0));
    EXPECT_FALSE(buffs->mc3->visible());
    reply(GAIN, Fields().intv(1));
    EXPECT_TRUE(buffs->mc3->visible());
    // Claiming hides the offer at once, without waiting for a reply, so it can't be claimed twice
    // from the same button.
    buffs->claimFree();
    EXPECT_FALSE(buffs->mc3->visible());
    EXPECT_EQ(requests(), (std::vector<Sent>{{GAIN, {}}}));

    reply(BUY, Fields().intv(0));
    EXPECT_FALSE(buffs->mc1->visible());
    EXPECT_FALSE(buffs->mc2->visible());
    reply(BUY, Fields().intv(3));
    EXPECT_TRUE(buffs->mc1->visible());
    EXPECT_EQ(buffs->buyCount(), 3);

    // The gold buff: the price first, then the question with key 7.
    valuesOf(*self).gold = 9;
    // One gold below the price of 10 sends nothing. At exactly 10 the question comes up, and the
    // request leaves only once it is answered with yes.
    buffs->buy(WorldBossGainBenefitMediator::GOLD_BUFF);
    EXPECT_EQ(requests(), std::vector<Sent>{});
    EXPECT_EQ(screens->count(EventConst::RECHARGE_EVENT), 0u);
    valuesOf(*self).gold = 10;
    screens->clear();
    buffs->buy(WorldBossGainBenefitMediator::GOLD_BUFF);
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc, ClientText::get(WorldBossGainBenefitMediator::TEXT_ASK_GOLD));
    EXPECT_EQ(ask->targetBtn, AlertOptions::TodayKey(7));
    yes();
    // The second buff has no gold check: with 0 gold it still asks, and yes still sends buff 2.
    valuesOf(*self).gold = 0;
    buffs->buy(WorldBossGainBenefitMediator::SECOND_BUFF);
    yes();
    EXPECT_EQ(requests(), (std::vector<Sent>{{BUY, {0x01}}, {BUY, {0x02}}}));
}

// Each control has two gates, one level from which it is visible and a higher one from which it
// reacts. At level 2 the gold buff shows but stays locked; at level 5 it is open.
TEST_F(WorldBoss, TheVipGatesShowAndUnlockTheirControls) {
    enterRoomWithHud();
    auto buffs = rt::find<WorldBossGainBenefitMediator>();
    // Purchases must be left before the levels are tried, because without them the gold buff is
    // hidden whatever the level and its columns would prove nothing.
    reply(BUY, Fields().intv(2));
    auto fight = rt::find<WorldBossAutoFightMediator>();
    // shipped gates: auto-fight 1 / 3, auto-revive 3 / 5, gold buff 2 / 4.
    struct Row {
        int32_t vip;
        bool fightShown, fightOpen, rebirthShown, rebirthOpen, goldShown, goldOpen;
    };
    for (const Row& row : std::vector<Row>{{0, false, false, false, false, false, false},
                                           {2, true, false, false, false, true, false},
                                           {3, true, true, true, false, true, false},
                                           {5, true, true, true, true, true, true}}) {
        SCOPED_TRACE(row.vip);
        coreOf(*self).vipLevel = row.vip;
        // The level is written straight into the player's core here, so each control's check is
        // called by hand to make it read the new value.
        hudView->checkAutoFightVipOpen();
        hudView->checkAutoRebirthVipOpen();
        buffs->checkMoneyBenifitOpen();
        auto open = [](const rt::DisplayObject& d) {
            // A locked control stays on the display tree but passes no touches to its children, so
            // this flag is what tells shown from usable.
            return static_cast<const rt::DisplayObjectContainer&>(d).mouseChildren();
        };
        EXPECT_EQ(fight->clip()->visible(), row.fightShown);
        EXPECT_EQ(open(*fight->clip()), row.fightOpen);
        EXPECT_EQ(hudView->autoRebirthMc->visible(), row.rebirthShown);
        EXPECT_EQ(open(*hudView->autoRebirthMc), row.rebirthOpen);
        EXPECT_EQ(buffs->mc1->visible(), row.goldShown);
        EXPECT_EQ(open(*buffs->mc1), row.goldOpen);
    }
    // No purchases left hide the gold buff at any level.
    reply(BUY, Fields().intv(0));
    // The level is still 5 from the last row, so the missing purchases alone hide the buff.
    buffs->checkMoneyBenifitOpen();
    EXPECT_FALSE(buffs->mc1->visible());
}

TEST_F(WorldBoss, TheDeathTimeBoardCountsAndItsReviveAsksForFiveGold) {
    enterRoomWithHud();
    // Auto-revive is not ticked, so a death time of 65 seconds starts and opens the board, which
    // shows it as 01:05. By the second reading 2.2 seconds have passed, two ticks, hence 01:03.
    reply(AWARD, Fields().intv(50).intv(200).intv(300).intv(4).intv(65));
    advance(100);
    auto board = rt::find<WorldBossPunishMediator>();
    ASSERT_TRUE(board && board->hasComponent());
    EXPECT_EQ(board->shown(), "01:05");
    advance(2100);
    EXPECT_EQ(board->shown(), "01:03");
    EXPECT_FALSE(board->backBtn->visible());
    valuesOf(*self).gold = 4;
    screens->clear();
    // With 4 gold nothing is sent. With 5 the board asks first, and the single CANCEL request
    // comes from the yes handler, the same request that auto-revive sends.
    board->buyHandle();
    EXPECT_EQ(requests(), std::vector<Sent>{});
    valuesOf(*self).gold = 5;
    board->buyHandle();
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc, ClientText::get(WorldBossPunishMediator::TEXT_ASK));
    EXPECT_EQ(ask->targetBtn, AlertOptions::TodayKey(27));
    yes();
    EXPECT_EQ(requests(), (std::vector<Sent>{{CANCEL, {}}}));
}

// The death-time board as it shows: the revive button's label reads the
// shipped text, whole inside the button and readable on its plate.
// Picture: worldboss-death-board.png in the build folder.
TEST_F(WorldBoss, TheReviveButtonShowsItsLabelWholeAndReadable) {
    enterRoomWithHud();
    reply(AWARD, Fields().intv(50).intv(200).intv(300).intv(4).intv(65));
    advance(100);
    auto board = rt::find<WorldBossPunishMediator>();
    ASSERT_TRUE(board && board->hasComponent() && board->buyBtn && stage);
    // Saved before the checks on the label, so the picture is there to look at when one of them
    // fails.
    testsupport::ScreenPixels::save(*stage, std::string(GAME_BINARY_DIR) + "/worldboss-death-board.png");
    auto label = std::dynamic_pointer_cast<rt::TextField>(rt::resolveDisplay(board->buyBtn.get(), "label"));
    ASSERT_TRUE(label);
    // Without this check a missing text would pass: an empty label equals an empty text and fits
    // any field.
    EXPECT_FALSE(ClientText::get(WorldBossPunishMediator::TEXT_BUY).empty()) << "the text is shipped";
    EXPECT_EQ(label->text(), ClientText::get(WorldBossPunishMediator::TEXT_BUY));
    EXPECT_TRUE(layout::shown(label.get()));
    EXPECT_LE(label->textWidth(), label->boxWidth()) << "the label fits its field";
    // Both rectangles are taken in the stage's coordinates, since bounds in each object's own
    // space could not be compared.
    const rt::Rect button = board->buyBtn->getBounds(stage.get()), field = label->getBounds(stage.get());
    EXPECT_TRUE(field.x >= button.x && field.right() <= button.right() && field.y >= button.y &&
                field.bottom() <= button.bottom())
        << "the label inside its button";
    const auto pixels = testsupport::ScreenPixels::of(*stage);
    EXPECT_GE(pixels.textContrast(*label, *stage), 3) << "readable on the button's plate";
}

// The entry reply has a countdown and no death time, the one combination that shows this panel.
// Hours are written only when there are some: 3700 seconds are 1 hour, 1 minute and 40 seconds, so
// 01:01:40, while 3 seconds give 00:03.
TEST_F(WorldBoss, TheCountdownPanelWritesTheTime) {
    enterRoomWithHud();
    auto count = rt::find<WorldBossCountDownMediator>();
    ASSERT_TRUE(count && count->hasView());
    reply(ENTER, enterBody(0, 3, 1000, 1000, 0, 0));
    EXPECT_TRUE(count->clip()->visible());
    EXPECT_EQ(count->shown(), "00:03");
    advance(3100);
    EXPECT_EQ(count->shown(), "00:00");
    boss->setCountDownTime(3700);
    EXPECT_EQ(count->shown(), "01:01:40");
}

TEST_F(WorldBoss, LeavingTheRoomClearsTheTimesAndTheBoxes) {
    enterRoomWithHud();
    auto fight = rt::find<WorldBossAutoFightMediator>();
    fight->checkBox()->setSelected(true);
    // Ticked before the death time is set. The other way round, a time of 20 seconds would be paid
    // off at once and the test would start from a different state.
    hudView->autoRebirth(true);
    boss->setPunishTime(20);
    boss->setCountDownTime(20);
    notes->clear();
    // Disposing must undo both ticks and both times, and tell the rest of the client once that
    // auto-fight is off. The HUD's panels are still registered afterwards, merely hidden, so state
    // left in them would show up in the next room.
    hudView->dispose();
    EXPECT_EQ(boss->punishTime(), 0);
    EXPECT_EQ(boss->countDownTime(), 0);
    EXPECT_FALSE(hudView->isAutoRebirth());
    EXPECT_FALSE(fight->checkBox()->selected());
    EXPECT_EQ(notes->bodies(EventConst::WORLD_BOSS_AUTO_FIGHT), std::vector<bool>{false});
    EXPECT_FALSE(rt::find<WorldBossBloodMediator>()->clip()->visible());
}

// worldBossAutoFight() is false only while the player is registered for a boss that is not yet
// over. It is true before the first state message, true when boss 1 is registered but over, and
// false once that boss is open again.
TEST_F(WorldBoss, TheParticipationStateMessagesFillTheRegistrations) {
    auto mess = rt::find<MessFightSearchProxy>();
    ASSERT_TRUE(mess);
    EXPECT_TRUE(boss->worldBossAutoFight()) << "no registration before the first state: no question";
    // Boss 1 with 3 buffs and 4 revives, the free-for-all; boss 1 over; in the room; matching.
    reply(INIT, Fields().intv(2).intv(1).intv(1).intv(3).intv(4).intv(2).byte(1).byte(0).byte(1).byte(1));
    ASSERT_TRUE(boss->worldBossAutoFightSet1 && boss->worldBossAutoFightSet2);
    EXPECT_TRUE(boss->worldBossAutoFightSet1->isAutoFight);
    EXPECT_EQ(boss->worldBossAutoFightSet1->buyBuff, 3);
    EXPECT_EQ(boss->worldBossAutoFightSet1->rebirth, 4);
    EXPECT_FALSE(boss->worldBossAutoFightSet2->isAutoFight);
    EXPECT_TRUE(boss->passBoss1);
    EXPECT_FALSE(boss->passBoss2);
    EXPECT_TRUE(boss->isInFb);
    EXPECT_TRUE(mess->isAutoFight());
    EXPECT_TRUE(boss->worldBossAutoFight()) << "boss 1 is over and boss 2 not registered";
    EXPECT_EQ(notes->count(EventConst::WORLD_BOSS_AUTO_FIGHT_STATE_CHANGE), 1u);

    // Carries just the two flags for bosses that are over. The registrations stay as they were,
    // which is why boss 1 counts again as soon as its flag is cleared.
    reply(UPDATE, Fields().byte(0).byte(0));
    EXPECT_FALSE(boss->passBoss1);
    EXPECT_FALSE(boss->worldBossAutoFight()) << "the server fights boss 1 for the player";

    // Join replies: boss 2 joined, boss 1 left, a boss 3 ignored.
    reply(JOIN, Fields().byte(1).intv(1).intv(2).intv(5).intv(6));
    EXPECT_TRUE(boss->worldBossAutoFightSet2->isAutoFight);
    EXPECT_EQ(boss->worldBossAutoFightSet2->rebirth, 6);
    // A leave reply ends after the boss number, without counts, so the stored buffs and revives
    // have to be reset and not read.
    reply(JOIN, Fields().byte(0).intv(1).intv(1));
    EXPECT_FALSE(boss->worldBossAutoFightSet1->isAutoFight);
    EXPECT_EQ(boss->worldBossAutoFightSet1->buyBuff, 0);
    // Boss 1 was left just before, so this also shows that an unknown boss number does not fall
    // through to the first registration.
    reply(JOIN, Fields().byte(1).intv(1).intv(3).intv(5).intv(6));
    EXPECT_FALSE(boss->worldBossAutoFightSet1->isAutoFight);
    reply(JOIN, Fields().byte(0).intv(2));
    EXPECT_FALSE(mess->isAutoFight());

    reply(HOOKING, Fields().byte(0).byte(3));
    EXPECT_FALSE(boss->isInFb);

    // An empty list leaves nothing registered.
    reply(INIT, Fields().intv(0).byte(0).byte(0).byte(0).byte(3));
    EXPECT_FALSE(boss->worldBossAutoFightSet1->isAutoFight);
    EXPECT_FALSE(boss->worldBossAutoFightSet2->isAutoFight);
    EXPECT_FALSE(mess->isAutoFight());
    EXPECT_TRUE(boss->worldBossAutoFight());
}

// The blocks are filled from the registrations and the running boss, so the state and start
// replies are fed in before the board opens. The start index of 1 makes boss 2 the one that is up.
TEST_F(WorldBoss, TheParticipationBoardJoinsWithItsCountsAndGuardsItsButtons) {
    reply(INIT, Fields().intv(1).intv(1).intv(2).intv(0).intv(4).byte(1).byte(0).byte(0).byte(3));
    reply(START, Fields().byte(1).intv(1));
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::WORLD_BOSS_AUTO_FIGHT_BOARD_CONST));
    advance(100);
    auto board = rt::find<WorldBossAutoFightBoardMediator>();
    ASSERT_TRUE(board && board->built());
    auto& one = *board->block1;
    auto& two = *board->block2;
    // Boss 1 is over, boss 2 registered with 0 buffs and 4 revives; boss 2 is up and locked.
    EXPECT_TRUE(one.joinBtn->visible());
    EXPECT_FALSE(one.unjoinBtn->visible());
    EXPECT_FALSE(two.joinBtn->visible());
    EXPECT_TRUE(two.tip->visible());
    // A count of 0 leaves its box unticked and a count above 0 ticks it and fills the stepper, so
    // 0 buffs and 4 revives give these three results.
    EXPECT_FALSE(two.box1->selected());
    EXPECT_TRUE(two.box2->selected());
    EXPECT_EQ(two.ns2->value(), 4);
    EXPECT_TRUE(two.openMc->visible());
    EXPECT_FALSE(one.openMc->visible());
    EXPECT_TRUE(one.closeMc->visible());
    // Every label of the shipped texts reads.
    for (const auto* field : {one.timeLabel.get(), one.costText.get(), two.timeLabel.get()}) {
        ASSERT_TRUE(field);
        EXPECT_FALSE(field->text().empty()) << field->name();
    }
    EXPECT_EQ(one.timeText->text(), ClientText::get(11010) + ClientText::get(11011)) << "boss 1 is over for today";
    EXPECT_EQ(two.timeText->text(), ClientText::get(11009) + ClientText::get(11012));
    EXPECT_FALSE(ClientText::get(WorldBossAutoFightBoardMediator::TEXT_TITLE).empty());

    // Boss 1 with box 1 at 3 and box 2 unticked.
    one.ns1->setValue(3);
    one.box2->setSelected(false);
    requests();
    one.joinHandle();
    advance(300);
    one.joinHandle();
    EXPECT_EQ(requests(), (std::vector<Sent>{{JOIN, nettest::hex("01 01000000 01000000 03000000 00000000")}}))
        << "a second touch within 500 ms is ignored";
    advance(300);
    // This touch comes 600 ms after the accepted join, outside the 500 ms guard. Leaving sends 0
    // for both counts whatever the steppers show.
    one.unjoinHandle();
    EXPECT_EQ(requests(), (std::vector<Sent>{{JOIN, nettest::hex("00 01000000 01000000 00000000 00000000")}}));
    EXPECT_TRUE(one.joinBtn->visible()) << "the block changes only with the reply";

    // Below the join level the join button does nothing.
    coreOf(*self).vipLevel = 0;
    board->updataFilter(true);
    // Waits out the guard, so that the empty list below is due to the level and not to a touch
    // that came too soon.
    advance(600);
    one.joinHandle();
    EXPECT_EQ(requests(), std::vector<Sent>{});

    // The event not running: every block open.
    reply(START, Fields().byte(0));
    board->updataFilter(true);
    EXPECT_FALSE(two.openMc->visible());
    EXPECT_TRUE(two.closeMc->visible());
}

}  // namespace
}  // namespace hud
