// The corps battle and the corps gathering in rooms: the wait countdown and
// the start on the manual clock, the carried resource captions, the end
// records into their result boards, the join, collect, walk and gather
// request bytes, the gathering counters and resource state, and the
// gathering entry of the activity hall.
#include <cmath>
#include <stdexcept>

#include "GameLogic/Event/RoomDoorBody.h"
#include "GameMvc/Command/FbSceneCommand/UpdataArmyJunkBtnStateCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/CorpsBattleCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/armyJunk/CorpsGatherCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/armyJunk/WalkCorpsBattleCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/result/R_CorpsBattleEndCmd.h"
#include "GameMvc/Command/InstanceCommand/Net/TeamRosterCmds.h"
#include "GameMvc/Mediator/Battlefield/ArmyFightRoomMode.h"
#include "GameMvc/Mediator/Battlefield/ArmyJunkRoomMode.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/ArmyJunkInfoMediator.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "view/newScene/Role.h"
#include "view/newScene/RoomCountdowns.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace scenestest {
namespace {

// Fixture for these tests: they feed server replies by number through `reply` or send requests
// through the facade, then read the result from the roster, the proxy, the two result boards and
// the panels of the room's mode. Room type 5 yields the `ArmyFightRoomMode` and type 16 the
// `ArmyJunkRoomMode`, so the type passed to `enter` decides which panels a test may ask for.
class RoomCorps : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto& f = rt::Facade::getInstance();
        // The pointers are kept as members while the same objects go to the facade, so a test
        // reads the very proxy and boards that the commands fill.
        f.registerProxy(junk = std::make_shared<ArmyJunkProxy>());
        f.registerMediator(board = std::make_shared<ArmyFightResultBoardMediator>());
        f.registerMediator(junkBoard = std::make_shared<ArmyJunkResultBoardMediator>());
        bind<S_CorpsBattleJoinCmd>(PacketConst::CORPS_BATTLE_JOIN_S);
        bind<S_CorpsResourceCollectCmd>(PacketConst::CORPS_RESOURCE_COLLECT_S);
        bind<S_CorpsResourceHandInCmd>(PacketConst::CORPS_RESOURCE_HAND_IN_S);
        bind<R_CorpsReadyRoomWaitStartTimeCmd>(PacketConst::CORPS_READY_ROOM_WAIT_TART_TIME_SEC_R);
        bind<R_CorpsBattleInitCmd>(PacketConst::CORPS_BATTLE_INIT_R);
        bind<R_CorpsResourceCollectCmd>(PacketConst::CORPS_RESOURCE_COLLECT_R);
        bind<S_WalkCorpsBattleCmd>(PacketConst::WALK_CORPS_BATTLE_S);
        bind<R_WalkCorpsBattleCmd>(PacketConst::WALK_CORPS_BATTLE_R);
        bind<R_CorpsBattleEndCmd>(PacketConst::CORPS_BATTLE_END_R);
        bind<S_CorpsgatherGatherCmd>(PacketConst::CORPSGATHER_GATHER_S);
        bind<R_CorpsgatherStartEndCmd>(PacketConst::CORPSGATHER_START_END_R);
        bind<R_CorpsGatherGatherCmd>(PacketConst::CORPSGATHER_GATHER_R);
        bind<R_CorpsgatherInfoLeftCmd>(PacketConst::CORPSGATHER_INFO_LEFT_R);
        bind<R_CorpsGatherResourceCmd>(PacketConst::CORPS_GATHER_ERSOURCE_STATE_R);
        bind<R_CorpsgatherEndBoardCmd>(PacketConst::CORPSGATHER_END_BOARD_R);
    }
    // Both countdowns are ended before the base teardown, while `room` can still be used. A test
    // may therefore finish with a refresh timer running.
    void TearDown() override {
        room->endLastTime();
        room->endWaitStratTime();
        RoomTest::TearDown();
    }
    // The room record goes into `state` before the room is entered, and the scene flag is set
    // last. That flag matters to the countdown tests: a wait reply that arrives outside the scene
    // is stored but shows no panel.
    void enter(int32_t type, int32_t rType = 0) {
        auto r = roomOf(905, type, rType);
        r->roleX = 700;
        r->roleY = 360;
        state->allRooms = {r};
        state->room = r;
        enterRoom(2600, r);
        room->createMyRole(r);
        room->setInScene(true);
    }
    // The key serves as both `index2` and name, so the text at the head of a reply can address
    // this general.
    static GeneralVOPtr general(const std::string& key) {
        auto g = std::make_shared<GeneralVO>();
        g->index2 = key;
        g->name = key;
        g->x = 400;
        g->y = 300;
        return g;
    }
    // Files the member on the enemy or the own side of the roster and returns the shared object,
    // which lets a test see what a later reply writes into it.
    TeamMemberVOPtr member(const std::string& key, bool enemy) {
        auto m = std::make_shared<TeamMemberVO>();
        m->selfGeneral = general(key);
        enemy ? roster->addEnmiter(m) : roster->addMember(m);
        return m;
    }
    // The room's mode, which keeps the countdown panels.
    template <class Mode>
    Mode& modeOf() {
        // A room in another mode throws here, so a wrong room type ends the test with a message
        // instead of a null dereference.
        auto* mode = room->modeAs<Mode>();
        if (!mode) throw std::logic_error("the room has another mode");
        return *mode;
    }
    // A panel counts as shown only while it hangs directly on the room's view component. A panel
    // that was never made, or one already taken off, counts as hidden.
    bool shown(const std::shared_ptr<FbOverTimeComponent>& panel) const {
        return panel && panel->parent() == room->viewComponent().get();
    }

    std::shared_ptr<ArmyJunkProxy> junk;
    std::shared_ptr<ArmyFightResultBoardMediator> board;
    std::shared_ptr<ArmyJunkResultBoardMediator> junkBoard;
};

TEST_F(RoomCorps, WaitCountdownThenTheStartOnTheManualClock) {
    enter(5, 1);
    // The clock is read before the reply because the wait is stored as a deadline: 75 s plus the
    // run clock, with the fraction of the sum cut off.
    const double t0 = TeamMemberProxy::runClock();
    reply(694, PacketBytes().i16(75));
    EXPECT_EQ(roster->waitStartTime, int32_t(std::trunc(75 + t0)));
    ASSERT_TRUE(shown(modeOf<ArmyFightRoomMode>().startPanel()));
    EXPECT_EQ(modeOf<ArmyFightRoomMode>().startPanel()->text(), "01:15");
    advance(1000);
    EXPECT_EQ(modeOf<ArmyFightRoomMode>().startPanel()->text(), "01:14") << "the one-second refresh runs";
    advance(500);  // the run clock's fraction is cut off with the sum
    reply(694, PacketBytes().i16(75));
    // The clock has moved 1 s and then 0.5 s since `t0`, hence the 1.5. The second reply replaces
    // the first deadline and does not add to it.
    EXPECT_EQ(roster->waitStartTime, int32_t(std::trunc(75 + t0 + 1.5)));

    // Both amounts start at 9 and `isMatch` at true, so the checks below can tell values written
    // by the start reply from values left alone.
    roster->resource1 = roster->resource2 = 9;
    roster->isMatch = true;
    roster->selfTeam = 1;
    // The body holds 600 s and then pairs of side and amount: side 1 has 0, side 2 has 4. The
    // start also swaps the panels, taking the wait panel down and putting the end panel up.
    reply(691, PacketBytes().i16(600).i8(1).i32(0).i8(2).i32(4));
    EXPECT_FALSE(roster->isMatch);
    EXPECT_TRUE(roster->gameStart);
    EXPECT_GE(roster->lastTime(), 599) << "a deadline on the run clock, read back in whole seconds";
    EXPECT_LE(roster->lastTime(), 600);
    EXPECT_EQ(roster->resource1, 0);
    EXPECT_EQ(roster->resource2, 4);
    EXPECT_EQ(roster->waitStartTime, 0);
    EXPECT_FALSE(shown(modeOf<ArmyFightRoomMode>().startPanel()));
    EXPECT_TRUE(shown(modeOf<ArmyFightRoomMode>().endPanel()));
    advance(1000);
    EXPECT_FALSE(room->waitStartTimeId.running());
    EXPECT_TRUE(room->resouceTimeId.running());

    // A short start body changes nothing.
    reply(691, PacketBytes().i16(30).i8(1));
    // The short body names 30 s and side 1 but lacks the amounts. The time left staying above 500
    // shows that even the readable seconds were not applied.
    EXPECT_EQ(roster->resource2, 4);
    EXPECT_GT(roster->lastTime(), 500);
}

// The gathering's update time (op 355) at the ends of the integer range, a
// few seconds into the run and a minute later: the farthest deadline is the
// last second of the range, one in the past shows zero.
TEST_F(RoomCorps, GatherUpdateTimesAtTheEndsOfTheIntegerRangeAreClamped) {
    enter(5, 1);
    // Moves the run clock off zero and onto a fraction, so that adding `INT32_MAX` seconds to it
    // would pass the end of the integer range.
    advance(3500);
    for (const int32_t seconds : {INT32_MAX, INT32_MIN, -1}) {
        SCOPED_TRACE(seconds);
        reply(PacketConst::CORPS_GATHER_ERSOURCE_STATE, PacketBytes().i32(seconds));
        EXPECT_EQ(roster->isUpdate, seconds <= 0);
        for (int minute = 0; minute < 2; ++minute) {
            // The clock is rounded up to make the lower bound hold with a fraction: at 3.5 s it
            // counts as 4, and at least `INT32_MAX` - 4 seconds must be left. The second pass, a
            // minute later, allows 60 s less, as the deadline itself stays put.
            const int32_t clock = int32_t(std::ceil(TeamMemberProxy::runClock()));
            if (seconds > 0) EXPECT_GE(roster->updateTime(), INT32_MAX - clock);
            else EXPECT_EQ(roster->updateTime(), 0);
            EXPECT_NE(roster->getUpdateTimeStr(), "");
            advance(60000);
        }
    }
}

TEST_F(RoomCorps, ZeroAndOutsideTheScene) {
    enter(5, 1);
    reply(694, PacketBytes().i16(0));
    EXPECT_TRUE(shown(modeOf<ArmyFightRoomMode>().startPanel()));
    EXPECT_EQ(modeOf<ArmyFightRoomMode>().startPanel()->text(), roster->getWaitStartTimeStr());
    EXPECT_EQ(roster->getWaitStartTimeStr(), "00") << "a zero countdown at once";
    // The first countdown is ended here, so the running timer and the hidden panel checked below
    // belong to the reply of 40 s.
    room->endWaitStratTime();
    room->setInScene(false);
    reply(694, PacketBytes().i16(40));
    EXPECT_GT(roster->waitStartTime, 0) << "stored outside the scene";
    EXPECT_FALSE(shown(modeOf<ArmyFightRoomMode>().startPanel()));
    EXPECT_TRUE(room->waitStartTimeId.running()) << "the refresh restarts always";
    // The start does its work outside the scene too: the game counts as started, the wait refresh
    // stops and the resource refresh takes over.
    reply(691, PacketBytes().i16(60).i8(1).i32(2).i8(2).i32(3));
    EXPECT_TRUE(roster->gameStart);
    EXPECT_FALSE(room->waitStartTimeId.running());
    EXPECT_TRUE(room->resouceTimeId.running());
}

TEST_F(RoomCorps, CarriedResourceCaptions) {
    enter(5);
    auto ownSide = member("a1", false);
    auto other = member("b1", true);
    // Each side needs a figure in the room besides its roster entry, because a reply changes both:
    // the amount on the member and the caption on the figure.
    room->addOtherRole(ownSide->selfGeneral);
    room->addOtherRole(other->selfGeneral);
    const std::string caption = InfoXmlUtild::getClientInfo(FbSceneMediator::TEXT_RESOURCE);
    // Builds the caption from the client's own text, so the test does not depend on its wording. A
    // text without the `{xx}` mark is expected unchanged.
    auto expected = [&](int n) {
        std::string t = caption;
        if (auto at = t.find("{xx}"); at != std::string::npos) t.replace(at, 4, std::to_string(n));
        return t;
    };
    reply(688, PacketBytes().text("b1").i16(3));
    EXPECT_EQ(other->resource, 3);
    EXPECT_EQ(room->getRoleByIndex("b1")->descText(), expected(3));
    reply(688, PacketBytes().text("a1").i16(7));
    EXPECT_EQ(ownSide->resource, 7);
    EXPECT_EQ(room->getRoleByIndex("a1")->descText(), expected(7));
    reply(688, PacketBytes().text("b1").i16(0));
    EXPECT_EQ(room->getRoleByIndex("b1")->descText(), "") << "0 clears the caption";
    reply(688, PacketBytes().text("nobody").i16(5));  // no member: nothing changes
    EXPECT_EQ(ownSide->resource, 7);
    reply(688, PacketBytes().text("a1"));  // short: nothing changes
    EXPECT_EQ(ownSide->resource, 7);
}

TEST_F(RoomCorps, RequestBytes) {
    // Empties the list of requests sent so far, so that the count of six below covers this test's
    // sends alone.
    requests();
    auto& f = rt::Facade::getInstance();
    f.send(PacketConst::CORPS_BATTLE_JOIN_S);
    f.send(PacketConst::CORPS_RESOURCE_COLLECT_S);
    f.send(PacketConst::CORPS_RESOURCE_HAND_IN_S);
    RoomWalk walk;
    // The writer cuts toward zero, which the negative value proves: -20.5 becomes -20, where
    // rounding down would give -21. Target goes before start, and the values are not scaled here.
    walk.target = {100.9, -20.5};
    walk.start = {7.2, 8.8};
    f.send(PacketConst::WALK_CORPS_BATTLE_S, walk);
    f.send(PacketConst::CORPSGATHER_GATHER_S, CorpsGatherRequest{true, 3});
    // With the flag false the body ends after its single byte and the 3 is not written. With it
    // true, the flag byte 1 is followed by 3 as four bytes, lowest first.
    f.send(PacketConst::CORPSGATHER_GATHER_S, CorpsGatherRequest{false, 3});
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 6u);
    const std::vector<std::pair<uint32_t, nettest::Bytes>> expected = {
        {550, {}},
        {688, {}},
        {689, {}},
        {1543, PacketBytes().i32(100).i32(-20).i32(7).i32(8).bytes()},
        {681, {1, 3, 0, 0, 0}},
        {681, {0}},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i].op, expected[i].first) << i;
        EXPECT_EQ(sent[i].body, expected[i].second) << i;
    }
}

TEST_F(RoomCorps, WalkReplyWhileTheRoomIsBuiltMovesTheRecordOnly) {
    enter(16);
    auto g = general("p9");
    // The same general sits in the state's list and behind the figure. The reply can thus update
    // the record while the figure keeps its place.
    state->roomRoles.push_back(g);
    room->addOtherRole(g);
    const double x0 = room->getRoleByIndex("p9")->x();
    room->isCreating = true;
    reply(1543, PacketBytes().text("p9").i32(1000).i32(500));
    // Server coordinates are scaled by 0.74: 1000 becomes 740 and 500 becomes 370.
    EXPECT_EQ(g->x, 740);
    EXPECT_EQ(g->y, 370);
    // Time passes before the figure is checked, since a walk wrongly started would show only after
    // some steps.
    advance(3000);
    EXPECT_EQ(room->getRoleByIndex("p9")->x(), x0);
    room->isCreating = false;
}

TEST_F(RoomCorps, EndRecordFillsTheResultBoard) {
    enter(5);
    // A leftover entry: the final size of 2 shows that the record replaces the list instead of
    // adding to it.
    board->items = {nullptr};
    PacketBytes b;
    b.boolean(true).i32(300).i32(200).i32(50);
    // The item list is a count of 3 followed by pairs of id and amount. The unknown third id must
    // still be read in full, or the player list after it would be read from the wrong place.
    b.i32(3).i32(110000001).i32(2).i32(110000002).i32(4).i32(999999999).i32(1);
    // Seven players follow, with kills, deaths and points of i, 2i and 3i, so that swapped fields
    // would show: the last one has 7, 14 and 21.
    b.i32(7);
    for (int i = 1; i <= 7; ++i)
        b.i8(int8_t(i)).i32(10101).text("玩家" + std::to_string(i)).i32(i).i32(2 * i).i32(3 * i);
    reply(692, b);
    EXPECT_TRUE(roster->isEnd);
    EXPECT_TRUE(board->win);
    EXPECT_EQ(board->selfAward, 300);
    EXPECT_EQ(board->armyAward, 200);
    EXPECT_EQ(board->honor, 50);
    ASSERT_EQ(board->items.size(), 2u) << "an id no catalogue holds is left out";
    EXPECT_EQ(board->items[0]->currentStack, 2);
    EXPECT_EQ(board->items[1]->currentStack, 4);
    ASSERT_EQ(board->rankDatas.size(), 7u);
    EXPECT_EQ(board->rankDatas[6]->rank, 7);
    EXPECT_EQ(board->rankDatas[6]->player->name, "玩家7");
    EXPECT_EQ(board->rankDatas[6]->kill, 7);
    EXPECT_EQ(board->rankDatas[6]->die, 14);
    EXPECT_EQ(board->rankDatas[6]->point, 21);
    EXPECT_EQ(recorder->count("SHOW_UI"), 1u);

    // A short record changes nothing and opens nothing.
    roster->isEnd = false;
    // Announces two items but ends after the first id. The win flag and awards could be read by
    // then, yet `win` stays true, so nothing is applied until the whole record has been read.
    reply(692, PacketBytes().boolean(false).i32(1).i32(1).i32(1).i32(2).i32(110000001));
    EXPECT_FALSE(roster->isEnd);
    EXPECT_TRUE(board->win);
    EXPECT_EQ(board->items.size(), 2u);
    EXPECT_EQ(recorder->count("SHOW_UI"), 1u);
}

TEST_F(RoomCorps, GatheringOpenCountersResourceStateAndEnd) {
    reply(680, PacketBytes().boolean(true));
    EXPECT_TRUE(junk->isOpen);
    EXPECT_EQ(recorder->bodies(EventConst::UPDATA_ARMY_JUNK_BTN_STATE), std::vector<bool>{true});

    reply(682, PacketBytes().i32(1).i32(2).i32(3).i32(4));
    EXPECT_EQ(std::vector<int32_t>({junk->junkNum, junk->armyNum, junk->allNum, junk->streakNum}),
              std::vector<int32_t>({1, 2, 3, 4}));
    reply(682, PacketBytes().i32(9).i32(9).i32(9));  // short: nothing changes
    EXPECT_EQ(junk->junkNum, 1);

    enter(16);
    // The time panel takes its text from the roster's time left, so 600 s are set first to give
    // "10:00".
    roster->setLastTime(600);
    // Zero means the update is on, and the time left is shown. A positive value, as in the next
    // reply, turns `isUpdate` off and counts down to the update in a panel of its own.
    reply(355, PacketBytes().i32(0));
    EXPECT_TRUE(roster->isUpdate);
    EXPECT_TRUE(shown(modeOf<ArmyJunkRoomMode>().timePanel()));
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().timePanel()->text(), "10:00");
    reply(355, PacketBytes().i32(30));
    EXPECT_FALSE(roster->isUpdate);
    EXPECT_EQ(roster->updateTime(), 30);
    EXPECT_TRUE(shown(modeOf<ArmyJunkRoomMode>().updatePanel()));
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().updatePanel()->text(), "00:30");
    EXPECT_TRUE(room->resouceTimeId.running());

    PacketBytes end;
    // Each of the three places starts with a flag, and the two texts follow only when it is true.
    // The second place is empty but keeps its slot, so the third entry stays at index 2.
    end.boolean(true).text("一军").text("甲").boolean(false).boolean(true).text("三军").text("丙");
    end.i32(10).i32(20).i32(30).i32(40);
    reply(683, end);
    ASSERT_EQ(junkBoard->nameList.size(), 3u);
    EXPECT_EQ(junkBoard->nameList[0], std::make_optional(std::make_pair(std::string("一军"), std::string("甲"))));
    EXPECT_FALSE(junkBoard->nameList[1]);
    EXPECT_EQ(junkBoard->nameList[2]->second, "丙");
    EXPECT_EQ(
        std::vector<int32_t>({junkBoard->selfAward, junkBoard->armyAward, junkBoard->expAward, junkBoard->honorAward}),
        std::vector<int32_t>({10, 20, 30, 40}));
    EXPECT_EQ(recorder->count("SHOW_UI"), 1u);
}

// The gathering's roster starts the room's countdown: the time left runs
// down without waiting for the resource state (op 355).
TEST_F(RoomCorps, TheGatheringRosterStartsTheCountdown) {
    // `SetUp` does not bind the roster reply, so this test binds it before sending one.
    bind<R_TeamCorpsgatherInitCmd>(PacketConst::TEAM_CORPSGATHER_INIT_R);
    enter(16);
    roster->isUpdate = true;  // the gathering's own time shows
    ASSERT_FALSE(room->resouceTimeId.running());
    // Kind 1, 600 s left, own side 1, one group of side 1 without members.
    reply(676, PacketBytes().i8(1).i32(600).i16(1).i16(1).i16(1).i16(0));
    EXPECT_TRUE(roster->isMatch);
    EXPECT_TRUE(room->resouceTimeId.running());
    ASSERT_TRUE(shown(modeOf<ArmyJunkRoomMode>().timePanel()));
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().timePanel()->text(), "10:00");
    advance(2000);
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().timePanel()->text(), "09:58") << "the time runs down";

    // A roster that arrives while the room is being built starts it as well.
    room->endLastTime();
    room->isCreating = true;
    // This roster has no groups at all, and its 300 s still start the countdown. One second later
    // the panel reads 299 s, "04:59".
    reply(676, PacketBytes().i8(1).i32(300).i16(1).i16(0));
    EXPECT_TRUE(room->resouceTimeId.running());
    room->isCreating = false;
    advance(1000);
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().timePanel()->text(), "04:59");
}

TEST_F(RoomCorps, GatherReplyRunsTheServerProgressOnlyWhenAccepted) {
    enter(16);
    // The refusal carries the same 5 as the accepted reply, so the flag alone decides whether the
    // progress runs.
    reply(681, PacketBytes().boolean(false).i32(5));
    EXPECT_FALSE(room->progressRunning);
    reply(681, PacketBytes().boolean(true).i32(5));
    EXPECT_TRUE(room->progressRunning);
    room->stopProgress();
}

}  // namespace
}  // namespace scenestest
