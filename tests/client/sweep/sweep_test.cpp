// The sweep: its requests (ops 473 to 476, 478) byte for byte, the reward
// record, and the state of the sweep board's mediator as the replies of a
// scripted server move it (gate sweeps, a fortress sweep, empty totals,
// cancel, collect, the rewards waiting at login, short bodies).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/WorldMap.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/mopup/SweepReplies.h"
#include "GameMvc/Command/mopup/SweepRequests.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

using Phase = MopupBoardMediator::Phase;

// A reward record: money, experience, then (item id, count) pairs.
PacketBytes record(int32_t money, int32_t exp, std::vector<std::pair<int32_t, int32_t>> items = {}) {
    // The item count comes from the list, so a record made here is always complete; tests of
    // cut-off bodies write the fields by hand.
    PacketBytes b;
    b.i32(money).i32(exp).i32(int32_t(items.size()));
    for (auto [id, count] : items) b.i32(id).i32(count);
    return b;
}

// The three numbers of a reward without its name, comparable and printable, so that a failed list
// comparison shows its values.
struct Entry {
    int32_t type, id, count;
    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.type << "," << e.id << "," << e.count << "}";
}
// Keeps the order of the list, so comparing the results checks the order too.
std::vector<Entry> entries(const std::vector<RewardVo>& list) {
    std::vector<Entry> out;
    for (const auto& r : list) out.push_back({r.type, r.id, r.count});
    return out;
}

// Tests the mediator and the packet commands without the full HUD. Requests go out through the
// facade and are read from the socket; replies skip the socket and are sent as notifications
// holding a packet. Most tests call build() first, because a start reply does not set an unbuilt
// board running.
class Sweep : public ::testing::Test {
protected:
    void SetUp() override {
        // The facade is shared by the whole process, so it is emptied before anything is
        // registered and again in TearDown.
        testsupport::resetClient();
        XmlConvertTool::setResourceRoot(kRes);
        auto& f = rt::Facade::getInstance();
        board = std::make_shared<MopupBoardMediator>();
        f.registerMediator(board);
        // The commands are registered one by one, S_ for requests and R_ for replies. A test of a
        // further op needs its command added here, or the notification finds no handler.
        f.registerCommand<S_AutoHangUpStartCmd>(PacketConst::AUTOHANGUP_START_S);
        f.registerCommand<S_AutoHangUpSecEndCmd>(PacketConst::AUTOHANGUP_SEC_END_S);
        f.registerCommand<S_AutoHangUpCancelCmd>(PacketConst::AUTOHANGUP_CANCEL_S);
        f.registerCommand<S_AutoHangUpInfoBeforeBeginCmd>(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S);
        f.registerCommand<S_AutoHangUpGainRewardCmd>(PacketConst::AUTOHANGUP_GAIN_REWARD_S);
        f.registerCommand<R_AutoHangUpStartCmd>(PacketConst::AUTOHANGUP_START_R);
        f.registerCommand<R_AutoHangUpInfoUpdateCmd>(PacketConst::AUTOHANGUP_INFO_UPDATE_R);
        f.registerCommand<R_AutoHangUpCancelCmd>(PacketConst::AUTOHANGUP_CANCEL_R);
        f.registerCommand<R_AutoHangUpGainRewardCmd>(PacketConst::AUTOHANGUP_GAIN_REWARD_R);
        f.registerCommand<R_AutoHangUpRewardInitCmd>(PacketConst::AUTOHANGUP_REWARD_INIT_R);
        f.registerCommand<R_AutoHangUpInfoBeforeBeginCmd>(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_R);
        // Records the notes that the sweep sends to other parts of the screen, in order, so tests
        // can count them or check their sequence.
        log = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{"HIDE_ALERT", "SHOWMOPUPTIP", "REMOVE_ALLBOARD", "SHOW_UI"});
        f.registerMediator(log);
        socket = testsupport::connectedSocket();
        stage = rt::make<rt::Stage>(800, 480);
    }
    void TearDown() override {
        stage.reset();
        testsupport::resetClient();
    }

    // Binds a skin as the first "SHOW_UI" does and puts the view on the stage.
    void build() {
        // A bare sprite stands in for the skin, so these tests look at the mediator's state and
        // log lines instead of at fields and buttons.
        board->initUI(rt::make<rt::Sprite>());
        stage->addChild(board->viewComponent());
    }
    template <class Name>
    void reply(const Name& name, const PacketBytes& body) {
        // The frame is built with 0 because the notification's name, not a number in the frame,
        // picks the command.
        const auto frame = body.frame(0);
        rt::Facade::getInstance().send(name, std::make_shared<RecvPacket>(frame.data(), frame.size()));
    }
    std::vector<nettest::ClientFrame> requests() {
        // `whole` turns false if the bytes do not divide into complete frames. The socket is
        // cleared after reading, so each call returns only what was written since the one before.
        bool whole = false;
        auto frames = nettest::clientFrames(socket->written(), &whole);
        EXPECT_TRUE(whole);
        socket->clearWritten();
        return frames;
    }
    // A gate sweep of `runs` runs of gate 101, started by the server.
    void startGateSweep(int32_t runs) {
        // Sets directly what showing the board and typing a count would set. The total must be in
        // place before the reply; on a built board the reply then moves currentCount from 0 to 1.
        board->setType(MopupBoardMediator::TYPE_ONE);
        board->setGateId(101);
        board->totalCount = runs;
        board->currentCount = 0;
        reply(PacketConst::AUTOHANGUP_START_R, PacketBytes().i32(1));
    }
    PacketBytes gateUpdate(const PacketBytes& run, const PacketBytes& total) {
        // The kind 1 marks a gate update; the rewards of this run come first, those of the whole
        // sweep second.
        return PacketBytes().i8(1).append(run).append(total);
    }

    testsupport::TraceCapture trace;
    std::shared_ptr<MopupBoardMediator> board;
    std::shared_ptr<testsupport::NoteRecorder> log;
    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<rt::Stage> stage;
};

// Sends one request of each kind and checks op and body, then compares the first frame whole,
// header included. Start is the only one with three numbers and the estimate has one; the other
// three have empty bodies.
TEST_F(Sweep, TheRequestsAreByteExact) {
    auto& f = rt::Facade::getInstance();
    // Noted before the first send, since building a frame uses up an id.
    const int first = BasePacket::spIndex;
    f.send(PacketConst::AUTOHANGUP_START_S, std::vector<int32_t>{1, 101, 3});
    f.send(PacketConst::AUTOHANGUP_SEC_END_S);
    f.send(PacketConst::AUTOHANGUP_CANCEL_S);
    f.send(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S, int32_t(4));
    f.send(PacketConst::AUTOHANGUP_GAIN_REWARD_S);
    // Copied before requests(), which clears the socket.
    const auto written = socket->written();
    const auto frames = requests();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].op, 473u);
    // Three 32-bit numbers, low byte first: type 1, gate 101 (hex 65), 3 runs.
    EXPECT_EQ(frames[0].body, nettest::hex("01000000 65000000 03000000"));
    EXPECT_EQ(frames[1].op, 474u);
    EXPECT_EQ(frames[2].op, 475u);
    EXPECT_EQ(frames[3].op, 476u);
    EXPECT_EQ(frames[3].body, nettest::hex("04000000"));
    EXPECT_EQ(frames[4].op, 478u);
    for (int i : {1, 2, 4}) EXPECT_TRUE(frames[size_t(i)].body.empty()) << i;

    // The first frame whole, as a request of that sequence index writes it.
    const int saved = BasePacket::spIndex;
    // A frame built with any other counter value would differ from the one sent, so the counter
    // goes back for this one packet and is restored afterwards.
    BasePacket::spIndex = first;
    SendPacket p;
    p.writeInt(1), p.writeInt(101), p.writeInt(3);
    const auto expected = nettest::bytes(*p.toByteArray(473));
    BasePacket::spIndex = saved;
    // Without enough bytes the range taken in the next check would run past the end.
    ASSERT_GE(written.size(), expected.size());
    EXPECT_EQ(nettest::Bytes(written.begin(), written.begin() + std::ptrdiff_t(expected.size())), expected);

    // The fortress board's estimate request also tells the sweep board the map index.
    EXPECT_EQ(board->_jackalIndex, 4);
    // A start body short of its three numbers sends nothing.
    f.send(PacketConst::AUTOHANGUP_START_S, std::vector<int32_t>{1, 101});
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(trace.contains("AUTOHANGUP_START_S wants [type, id, count]"));
}

// Reads records straight through readReward. Money becomes type 1 and experience type 10, both
// with id 0, and items become type 7 with their own id. A count of 0 or less leaves the entry out.
TEST_F(Sweep, TheRewardRecordKeepsPositiveCountsInOrder) {
    struct Case {
        const char* what;
        PacketBytes body;
        std::vector<Entry> want;
    };
    // In the last row the item 5 with count -4 disappears and 9, 3, 1 stay as sent, so nothing is
    // sorted by id.
    const Case cases[] = {
        {"money, experience and two items, one of count 0",
         record(50, 30, {{3001, 5}, {3002, 0}}),
         {{1, 0, 50}, {10, 0, 30}, {7, 3001, 5}}},
        {"nothing at all", record(0, 0), {}},
        {"negative money and experience are dropped", record(-5, -1, {{3001, 2}}), {{7, 3001, 2}}},
        {"items keep wire order",
         record(0, 7, {{9, 1}, {3, 2}, {5, -4}, {1, 3}}),
         {{10, 0, 7}, {7, 9, 1}, {7, 3, 2}, {7, 1, 3}}},
    };
    for (const Case& c : cases) {
        RecvPacket p = c.body.packet();
        EXPECT_EQ(entries(R_AutoHangUpInfoUpdateCmd::readReward(p)), c.want) << c.what;
    }
    RecvPacket p = record(50, 30).packet();
    const auto list = R_AutoHangUpInfoUpdateCmd::readReward(p);
    ASSERT_EQ(list.size(), 2u);
    // Money and experience get their names from the client texts, by way of the text ids of the
    // board.
    EXPECT_EQ(list[0].name(), InfoXmlUtild::getClientInfo(MopupBoardMediator::TEXT_MONEY));
    EXPECT_EQ(list[1].name(), InfoXmlUtild::getClientInfo(MopupBoardMediator::TEXT_EXPERIENCE));
}

// Follows a sweep from idle through running and waiting back to idle. An update finishes the
// current run and starts the next, so the count goes 1, 2, 3; the third update finds no run left
// and ends the sweep with the count still at 3.
TEST_F(Sweep, AGateSweepOfThreeRunsEndsAtTheThirdUpdate) {
    build();
    EXPECT_EQ(board->phase(), Phase::Idle);
    // Moves the clock first, so that the end time is checked against a later moment than the start
    // of the test.
    rt::Runtime::get().advance(1000);
    startGateSweep(3);
    EXPECT_EQ(board->phase(), Phase::Running);
    EXPECT_EQ(board->currentCount, 1);
    EXPECT_EQ(board->_preTime, MopupBoardMediator::PER_GATE_SECOND);
    // One run's 120 seconds although three were asked for: the helper writes totalCount directly,
    // and the estimate stays that of a single run.
    EXPECT_EQ(board->endTime, rt::getTimer() + 120 * 1000);

    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, gateUpdate(record(10, 5), record(10, 5)));
    EXPECT_EQ(board->currentCount, 2);
    EXPECT_TRUE(board->isRun());
    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, gateUpdate(record(10, 5), record(20, 10, {{3001, 1}})));
    EXPECT_EQ(board->currentCount, 3);
    EXPECT_TRUE(board->isRun());
    EXPECT_EQ(log->count("SHOWMOPUPTIP"), 0u);
    // Set by hand to act as an open finish-now question, which the end of the sweep has to close.
    board->isAlertShow = true;
    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, gateUpdate(record(10, 5), record(30, 15, {{3001, 1}})));
    EXPECT_EQ(board->currentCount, 3);
    EXPECT_EQ(board->phase(), Phase::Waiting);
    // The totals are taken over from the last update and not summed here: adding 10, 20 and 30
    // would give 60 money, not 30.
    EXPECT_EQ(entries(board->totalAward), (std::vector<Entry>{{1, 0, 30}, {10, 0, 15}, {7, 3001, 1}}));
    EXPECT_EQ(board->infoLines().back(), InfoXmlUtild::getClientInfo(MopupBoardMediator::TEXT_FINISHED));
    // Three runs with three lines each, plus the closing line, make 10.
    EXPECT_EQ(board->infoLines().size(), 10u) << "per run its start, its end and a green line; then the end";
    EXPECT_EQ(board->infoLines()[0], "第1次扫荡开始");
    EXPECT_EQ(board->infoLines()[1], "第1次扫荡完成");
    EXPECT_NE(board->infoLines()[2].find("#00ff00"), std::string::npos);
    EXPECT_EQ(log->count("SHOWMOPUPTIP"), 1u);
    EXPECT_EQ(log->count("HIDE_ALERT"), 2u) << "once for every alert, once for the open confirmation";
    EXPECT_FALSE(board->isAlertShow);

    // Collecting empties the totals and the log; the board is idle again.
    reply(PacketConst::AUTOHANGUP_GAIN_REWARD_R, PacketBytes());
    EXPECT_EQ(board->phase(), Phase::Idle);
    EXPECT_TRUE(board->totalAward.empty());
    EXPECT_TRUE(board->infoLines().empty());
}

// A fortress sweep has no number of runs. It goes on as long as the flag in the update is true,
// and the gold price for finishing early comes from the server with each reply instead of being
// worked out from a count.
TEST_F(Sweep, AFortressSweepEndsWhenMoreIsFalse) {
    build();
    board->setType(MopupBoardMediator::TYPE_TWO);
    board->tPreTime = -3;
    board->preTime();
    EXPECT_EQ(board->_preTime, 0) << "a negative estimate counts as none";
    // The kind 2, the room and the gold price. The room id 999999 has no entry, which must give an
    // empty name and not a failure.
    reply(PacketConst::AUTOHANGUP_START_R, PacketBytes().i32(2).i32(999999).i32(40));
    EXPECT_TRUE(board->isRun());
    EXPECT_EQ(board->jackalCompleteGold, 40);
    EXPECT_EQ(board->roomName(), "") << "a missing room has no name";
    // With an estimate of 0 the end time is the present moment, yet the sweep runs on, because
    // only the server ends it.
    EXPECT_EQ(board->endTime, rt::getTimer());
    for (int i = 0; i < 4; ++i) {
        // The order is kind, this room's rewards, the totals, the flag for more, then the next
        // room and the new price. The last two are present only when the flag is true, as the
        // closing update below shows.
        reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, PacketBytes()
                                                         .i8(2)
                                                         .append(record(1, 1))
                                                         .append(record(i + 1, i + 1))
                                                         .boolean(true)
                                                         .i32(999999)
                                                         .i32(30 - i));
        EXPECT_TRUE(board->isRun()) << i;
        EXPECT_EQ(board->jackalCompleteGold, 30 - i);
    }
    EXPECT_EQ(board->currentCount, 0) << "a fortress sweep counts no runs";
    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R,
          PacketBytes().i8(2).append(record(1, 1)).append(record(5, 5)).boolean(false));
    EXPECT_EQ(board->phase(), Phase::Waiting);
    EXPECT_EQ(entries(board->totalAward), (std::vector<Entry>{{1, 0, 5}, {10, 0, 5}}));
}

// Whether a sweep ends waiting or idle depends on the totals and not on how it ended: finished
// with empty totals it is idle, cancelled with 20 money gathered it waits to be collected.
TEST_F(Sweep, EmptyTotalsEndIdleAndACancelAfterRewardsWaits) {
    build();
    startGateSweep(1);
    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, gateUpdate(record(0, 0), record(0, 0)));
    EXPECT_EQ(board->phase(), Phase::Idle) << "a sweep that brought nothing leaves nothing to collect";
    EXPECT_TRUE(board->totalAward.empty());

    startGateSweep(5);
    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, gateUpdate(record(10, 0), record(10, 0)));
    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, gateUpdate(record(10, 0), record(20, 0)));
    // Two of the five runs are done, so the cancel arrives during the third.
    EXPECT_EQ(board->currentCount, 3);
    reply(PacketConst::AUTOHANGUP_CANCEL_R, PacketBytes());
    EXPECT_EQ(board->phase(), Phase::Waiting);
    EXPECT_EQ(board->infoLines().back(), InfoXmlUtild::getClientInfo(MopupBoardMediator::TEXT_CANCELLED));

    // A cancel with nothing gathered goes back to idle.
    reply(PacketConst::AUTOHANGUP_GAIN_REWARD_R, PacketBytes());
    startGateSweep(2);
    reply(PacketConst::AUTOHANGUP_CANCEL_R, PacketBytes());
    EXPECT_EQ(board->phase(), Phase::Idle);
}

// Taking the view off the stage is what triggers the cancel. It is sent only when the sweep is
// running and isMinClick is false; the three removals below try minimized, not minimized and not
// running.
TEST_F(Sweep, LeavingTheScreenWhileRunningCancelsUnlessMinimized) {
    build();
    startGateSweep(3);
    // Clears the socket so that only frames caused by leaving are seen.
    requests();
    board->isMinClick = true;
    stage->removeChild(board->viewComponent());
    EXPECT_TRUE(requests().empty()) << "minimized: the sweep goes on";
    EXPECT_TRUE(board->isRun());

    stage->addChild(board->viewComponent());
    // Shows the board again for the same gate, as returning from the minimized state does; the
    // sweep is still running.
    rt::Facade::getInstance().send(EventConst::MOPUP_TYPE_SET, std::vector<int32_t>{1, 101});
    board->isMinClick = false;  // every showing clears it
    stage->removeChild(board->viewComponent());
    const auto frames = requests();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].op, 475u);
    EXPECT_TRUE(frames[0].body.empty());

    // Not running: leaving sends nothing.
    reply(PacketConst::AUTOHANGUP_CANCEL_R, PacketBytes());
    stage->addChild(board->viewComponent());
    stage->removeChild(board->viewComponent());
    EXPECT_TRUE(requests().empty());
}

// Without build() the board has no view, yet the replies must be handled. Rewards are stored while
// the phase stays idle, and a start is not taken up; an update that brings totals still leads to
// waiting.
TEST_F(Sweep, RepliesBeforeTheBoardWasBuiltMoveTheStateOnly) {
    // At login the waiting rewards arrive; the first build shows them waiting.
    reply(PacketConst::AUTOHANGUP_REWARD_INIT_R, record(12, 0, {{3001, 2}}));
    EXPECT_EQ(entries(board->totalAward), (std::vector<Entry>{{1, 0, 12}, {7, 3001, 2}}));
    EXPECT_EQ(board->phase(), Phase::Idle);

    // A start without a board does not run; updates and cancels still move the state.
    reply(PacketConst::AUTOHANGUP_START_R, PacketBytes().i32(1));
    EXPECT_FALSE(board->isRun());
    reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, gateUpdate(record(1, 0), record(13, 0, {{3001, 2}})));
    EXPECT_EQ(board->phase(), Phase::Waiting);
    reply(PacketConst::AUTOHANGUP_CANCEL_R, PacketBytes());
    EXPECT_EQ(board->phase(), Phase::Waiting);

    // The old board is already waiting, so it could not show that building causes the change. A
    // new one takes its place under the same name and gets only the login rewards.
    auto fresh = std::make_shared<MopupBoardMediator>();
    rt::Facade::getInstance().removeMediator(MopupBoardMediator::NAME);
    rt::Facade::getInstance().registerMediator(fresh);
    reply(PacketConst::AUTOHANGUP_REWARD_INIT_R, record(12, 0));
    // build() works on the fixture's pointer, so it has to be moved to the new board first.
    board = fresh;
    build();
    EXPECT_EQ(board->phase(), Phase::Waiting) << "the first build turns waiting rewards into the waiting state";
}

// A reply that ends too early must leave the old state whole, with no part of it taken over. Each
// check therefore sets or notes a value beforehand and looks for it again afterwards.
TEST_F(Sweep, ShortBodiesChangeNothing) {
    build();
    startGateSweep(2);
    const auto before = board->currentCount;
    struct Case {
        const char* what;
        PacketBytes body;
    };
    // The first body stops after the run's record. The second announces one item in the totals and
    // gives its id 3001 but no count. The third says that more follows and then lacks the room and
    // the price.
    const Case updates[] = {
        {"no totals", PacketBytes().i8(1).append(record(1, 1))},
        {"an item cut off", PacketBytes().i8(1).append(record(1, 1)).i32(1).i32(1).i32(1).i32(3001)},
        {"a fortress update without its next room",
         PacketBytes().i8(2).append(record(1, 1)).append(record(1, 1)).boolean(true)},
    };
    for (const Case& c : updates) {
        reply(PacketConst::AUTOHANGUP_INFO_UPDATE_R, c.body);
        EXPECT_EQ(board->currentCount, before) << c.what;
        EXPECT_TRUE(board->totalAward.empty()) << c.what;
        EXPECT_TRUE(board->isRun()) << c.what;
    }
    // A marker value: the start reply below has the kind and one number but no price, so the 7
    // must survive.
    board->jackalCompleteGold = 7;
    reply(PacketConst::AUTOHANGUP_START_R, PacketBytes().i32(2).i32(1));
    EXPECT_EQ(board->jackalCompleteGold, 7);
    // The record announces one item and ends there, so even its complete money and experience are
    // not kept.
    reply(PacketConst::AUTOHANGUP_REWARD_INIT_R, PacketBytes().i32(5).i32(5).i32(1));
    EXPECT_TRUE(board->totalAward.empty());
    board->tPreTime = 9;
    // Two bytes where the estimate needs four; the 9 set before must stay.
    reply(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_R, PacketBytes().i16(3));
    EXPECT_EQ(board->tPreTime, 9);
    EXPECT_TRUE(trace.contains("R_AutoHangUpInfoUpdateCmd"));
}

// The same reply has two effects. With the board off screen it closes the others and asks for the
// sweep board; with a fortress sweep on screen it only updates map and estimate.
TEST_F(Sweep, AFortressEstimateOpensTheBoardOrRedrawsIt) {
    // Not on screen: every board closes and the sweep board opens on the map.
    log->notes.clear();
    // The reply brings only the seconds, so the map has to be known beforehand; it comes back
    // below as the 8 in [2, 8].
    board->tempGateId = 8;
    reply(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_R, PacketBytes().i32(600));
    EXPECT_EQ(board->tPreTime, 600);
    EXPECT_EQ(log->order(), (std::vector<std::string>{"REMOVE_ALLBOARD", "SHOW_UI"}));
    const UIConstWrapper* show = log->first("SHOW_UI")->body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->uiConst, &GameConst::MOPUP_CONST);
    EXPECT_EQ(show->event, "MOPUP_TYPE_SET");
    // Must be set to false explicitly; an unset value would not compare equal.
    EXPECT_EQ(show->autoRemove, std::optional<bool>(false));
    ASSERT_TRUE(show->param);
    const auto* target = show->param->as<std::vector<int32_t>>();
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, (std::vector<int32_t>{2, 8}));

    // What the follow-up does, then a second estimate while the fortress sweep shows.
    build();
    // `target` points into the recorded note, so it is used here, before the notes are cleared.
    rt::Facade::getInstance().send(EventConst::MOPUP_TYPE_SET, *target);
    EXPECT_EQ(board->type(), MopupBoardMediator::TYPE_TWO);
    EXPECT_EQ(board->gateId(), 8);
    EXPECT_EQ(board->_preTime, 600);
    log->notes.clear();
    rt::Facade::getInstance().send(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S, int32_t(3));
    board->tempGateId = 9;
    reply(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_R, PacketBytes().i32(300));
    EXPECT_TRUE(log->notes.empty()) << "the shown board only redraws";
    EXPECT_EQ(board->_preTime, 300);
    EXPECT_EQ(board->gateId(), 9) << "the board shows the map it now sweeps";
    // The index from the request and the map on the board are separate values: 3 comes from the
    // request's body, 9 from tempGateId.
    EXPECT_EQ(board->_jackalIndex, 3);
}

TEST_F(Sweep, TheAwardTextStandsTwoToALine) {
    std::vector<RewardVo> list{{1, 0, 5}, {10, 0, 120}, {1, 0, 7}};
    // Names set by hand make the expected text independent of the client texts.
    list[0].setName("A"), list[1].setName("B"), list[2].setName("C");
    // "+5" and "+7" take 2 of 15 places and get 13 spaces. "+120" is second in its line, so a
    // break follows it at once.
    EXPECT_EQ(MopupBoardMediator::getAwardStr(list),
              "A +5" + std::string(13, ' ') + "B +120<br>C +7" + std::string(13, ' '));
    EXPECT_EQ(MopupBoardMediator::getAwardStr({}), "");
}

}  // namespace
