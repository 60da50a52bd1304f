// The sweep board on the display tree: the count field and the estimate
// (physical power 23 and 3, both choices), what start sends, the finish-now
// price and its confirmation (five runs, the VIP thresholds, a low ticket
// balance), the close question, minimize and stop, the run log and its bar,
// the reward text's columns and the countdown on the test clock.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/WorldMap.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "StageInput.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/TimeTool.h"
#include "view/Alert.h"
#include "view/AlertLayer.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CheckBox.h"
#include "view/comm/VScrollBar.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// The start reply has the same op as the start request; only the direction tells them apart.
constexpr uint16_t START_R = 473, UPDATE_R = 477;

// A gate run's update: the run and the sweep so far, money only.
Fields gateUpdate(int32_t money) {
    // Two reward records follow the kind byte, each money, experience and a count of 0 items. The
    // total repeats the run's money rather than adding up over calls.
    Fields f;
    f.byte(1);
    for (int32_t v : {money, 0, 0, money, 0, 0}) f.intv(v);
    return f;
}

Sent startRequest(int32_t type, int32_t id, int32_t count) { return {473, Fields().intv(type).intv(id).intv(count)}; }

// Drives the real board through taps and field events and checks both what it shows and what
// reaches the socket. A test normally calls open(), which also empties the request and note
// records, and then runGateSweep() if it needs a running sweep.
class SweepBoard : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // The skin library has to be registered before open() shows the board, which takes its
        // parts from it.
        rt::registerSkinLibrary("mopupSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mopupSwf.xml"));
        board = rt::find<MopupBoardMediator>();
        ASSERT_TRUE(board);
        // Keeps the two notes that the inherited `screens` recorder does not listen for.
        notes = std::make_shared<NoteLog>(std::vector<std::string>{EventConst::HOOK_IS_MIN, EventConst::HIDE_ALERT},
                                          "SweepBoardNotes");
        rt::Facade::getInstance().registerMediator(notes);
    }
    PlayerVO& self() { return *rt::find<GeneralInfosProxy>()->selfGeneral(); }
    // The board shown for a gate sweep of gate 1 with that physical power.
    void open(int32_t power, int32_t type = MopupBoardMediator::TYPE_ONE, int32_t id = 1) {
        // The power is set before the board shows, because the count and the estimate are limited
        // by it. The wrapper carries MOPUP_TYPE_SET with [type, id] as the follow-up to the
        // showing.
        valuesOf(self()).physicalPower = power;
        UIConstWrapper show(&GameConst::MOPUP_CONST, EventConst::MOPUP_TYPE_SET, std::vector<int32_t>{type, id});
        send(EventConst::SHOW_UI, show);
        advance(100);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(board->isStage());
        // Drops whatever the showing itself wrote or announced, so a test sees only the results of
        // its own steps.
        requests();
        screens->clear();
    }
    // The text is put in whole and CHANGE is dispatched by hand, so the board reacts as it does
    // after typing.
    void type(const std::string& digits) {
        board->countText->setText(digits);
        rt::Event change(rt::Event::CHANGE);
        board->countText->dispatchEvent(change);
    }
    void focusOut() {
        rt::FocusEvent out(rt::FocusEvent::FOCUS_OUT);
        board->countText->dispatchEvent(out);
    }
    // A gate sweep of `runs` runs started from the board and confirmed.
    void runGateSweep(int32_t runs) {
        // `runs` must not exceed a fifth of the physical power, or the board lowers the count and
        // the comparison below fails: open(50) allows up to 10. The gate id 1 is the default of
        // open().
        type(std::to_string(runs));
        tapAt(*board->startBtn);
        ASSERT_EQ(requests(), (std::vector<Sent>{startRequest(1, 1, runs)}));
        // The reply's 1 is the gate kind. Without this reply the board stays idle, however often
        // start is tapped.
        reply(START_R, Fields().intv(1));
        ASSERT_TRUE(board->isRun());
    }
    // A missing field reads "?", so the comparison fails with a message instead of dereferencing
    // null.
    std::string text(const std::shared_ptr<rt::TextField>& field) const { return field ? field->text() : "?"; }
    std::string clientText(uint32_t id) const { return InfoXmlUtild::getClientInfo(id); }

    std::shared_ptr<MopupBoardMediator> board;
    std::shared_ptr<NoteLog> notes;
};

// Each row shows the board afresh, sets a count, may tick the second box, and compares the texts
// with the request. A run costs 5 power and takes 2 minutes, and the quotient is rounded down.
TEST_F(SweepBoard, TheCountFollowsThePhysicalPowerAndTheEstimateFollowsTheCount) {
    struct Case {
        int32_t power;
        const char* typed;  // nullptr: the up button once
        bool allPower;
        const char* count;
        const char* cost;
        const char* estimate;
        int32_t sent;
    };
    // With power 23, a typed 9 becomes 23 / 5 = 4 runs: 20 power, 8 minutes. In the second row
    // count and cost stay at the typed 2 runs, while estimate and request use all 4. With power 3
    // the quotient is 0, so even the up button leaves 0.
    const Case cases[] = {
        {23, "9", false, "4", "体力-20", "00:08:00", 4},  // at most power / 5
        {23, "2", true, "2", "体力-10", "00:08:00", 4},   // box 2: power / 5 runs
        {3, nullptr, false, "0", "体力-0", "00:00:00", 0},
        {3, nullptr, true, "0", "体力-0", "00:00:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.power) + (c.typed ? std::string(" typed ") + c.typed : " up"));
        open(c.power);
        EXPECT_EQ(text(board->countText), "1") << "every showing starts at 1";
        EXPECT_TRUE(board->selecteBox1->selected());
        if (c.typed) type(c.typed);
        else tapAt(*board->upBtn);
        // Ticked after typing, which shows that the box leaves the typed count alone.
        if (c.allPower) tapAt(*board->selecteBox2->skin());
        EXPECT_EQ(board->allPower(), c.allPower);
        EXPECT_NE(board->selecteBox1->selected(), c.allPower) << "exactly one box";
        EXPECT_EQ(text(board->countText), c.count);
        EXPECT_EQ(text(board->costText), c.cost);
        EXPECT_EQ(text(board->timeText), c.estimate);
        tapAt(*board->startBtn);
        EXPECT_EQ(requests(), (std::vector<Sent>{startRequest(1, 1, c.sent)})) << "sent whatever the count";
        EXPECT_FALSE(board->isRun()) << "only the reply starts the sweep";
        // Hidden so that the next row's open() is a new showing, which puts the count back to 1.
        board->hide();
    }
}

// Power 23 allows 4 runs, so the two taps up to 3 stay under the limit and only the lower end is
// tested. An empty field and a 0 are both replaced by 1 once the field loses focus, and cost and
// estimate follow to one run's 5 power and 2 minutes.
TEST_F(SweepBoard, DownStopsAtOneAndLeavingTheFieldBelowOnePutsBackOne) {
    open(23);
    tapAt(*board->downBtn);
    EXPECT_EQ(text(board->countText), "1");
    tapAt(*board->upBtn);
    tapAt(*board->upBtn);
    EXPECT_EQ(text(board->countText), "3");
    tapAt(*board->downBtn);
    EXPECT_EQ(text(board->countText), "2");
    EXPECT_EQ(text(board->timeText), "00:04:00");
    for (const char* typed : {"", "0"}) {
        type(typed);
        focusOut();
        EXPECT_EQ(text(board->countText), "1") << "typed '" << typed << "'";
        EXPECT_EQ(text(board->costText), "体力-5");
        EXPECT_EQ(text(board->timeText), "00:02:00");
    }
    EXPECT_EQ(board->countText->maxChars(), 2);
    EXPECT_FALSE(board->countText->allows(U'a'));
}

TEST_F(SweepBoard, AFortressSweepHidesTheCountAndSendsItsIndex) {
    open(23, MopupBoardMediator::TYPE_TWO, 1);
    EXPECT_FALSE(board->countText->visible());
    EXPECT_FALSE(board->upBtn->visible());
    EXPECT_FALSE(board->selecteBox2->visible());
    EXPECT_EQ(text(board->gateTitle), clientText(MopupBoardMediator::TEXT_FORTRESS));
    EXPECT_EQ(board->helpId(), int(MopupBoardMediator::TEXT_HELP_FORTRESS));
    // The estimate request also tells the board which fortress map was asked for. Its own 476
    // frame is read away next, so the last check sees the start alone.
    send(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S, int32_t(3));
    requests();
    tapAt(*board->startBtn);
    // The id sent is the 3 from the estimate request, not the 1 the board was opened with; the
    // count is a fixed 1.
    EXPECT_EQ(requests(), (std::vector<Sent>{startRequest(2, 3, 1)}));
}

// A fortress estimate while the fortress sweep shows switches the board to
// the map asked last: its name and its estimate.
TEST_F(SweepBoard, AFortressEstimateOnScreenNamesTheNewMap) {
    open(23, MopupBoardMediator::TYPE_TWO, 1);
    EXPECT_EQ(text(board->gateText), "外围哨所");
    struct Case {
        int32_t map;
        int32_t seconds;
        const char* name;
    };
    // The last row keeps map 2 and changes only the seconds, so the estimate must be redrawn even
    // when the name stays.
    const Case cases[] = {{4, 300, "军火库"}, {2, 60, "补给仓库"}, {2, 90, "补给仓库"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply holds nothing but the seconds; the map comes from tempGateId, which therefore
        // has to be set first.
        board->tempGateId = c.map;
        reply(476, Fields().intv(c.seconds));
        EXPECT_TRUE(board->isStage());
        EXPECT_EQ(board->gateId(), c.map);
        EXPECT_EQ(text(board->gateText), c.name);
        EXPECT_EQ(text(board->timeText), TimeTool::getTimeStr(c.seconds));
    }
}

// The price is 2 gold for each run not yet finished, the current one included: 5 * 2 = 10 in run 1
// of 5, and 1 * 2 = 2 in run 5. VIP level 3 is just enough to finish early but still pays.
TEST_F(SweepBoard, TheRunningLookAndTheFinishNowPrice) {
    open(50);
    coreOf(self()).vipLevel = 3;  // quickAutoFightVipLv 3, autoFightFreeVipLv 8, autoFightGold 2
    valuesOf(self()).ticket = 100;
    runGateSweep(5);
    EXPECT_TRUE(board->minBtn->visible());
    EXPECT_EQ(board->startBtn->filters().size(), 0u);
    EXPECT_FALSE(board->countText->mouseEnabled()) << "the count takes no input while running";
    EXPECT_EQ(board->finishPrice(), 10) << "run 1 of 5";
    EXPECT_EQ(text(board->timeDescText), "立即完成需要10金条");

    // While a sweep runs, the start button means finish now.
    tapAt(*board->startBtn);
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_TRUE(board->isAlertShow);
    EXPECT_NE(ask->desc.find("10金条"), std::string::npos) << ask->desc;
    EXPECT_NE(ask->desc.find("剩余5次"), std::string::npos) << "{p0}: the runs finish now pays for";
    EXPECT_EQ(ask->targetBtn, AlertOptions::TodayKey(int32_t(12)));
    EXPECT_TRUE(requests().empty()) << "the confirmation asks first";

    // Four updates move the count from 1 to 5 while the question stays open, so its text has to
    // change from 10 gold to 2.
    for (int run = 1; run < 5; ++run) reply(UPDATE_R, gateUpdate(10));
    EXPECT_EQ(board->currentCount, 5);
    EXPECT_EQ(board->finishPrice(), 2) << "run 5 of 5";
    auto alert = AlertLayer::last();
    ASSERT_TRUE(alert && alert->descText());
    EXPECT_NE(alert->descText()->text().find("剩余1次挂机需要花费2金条"), std::string::npos)
        << "the open confirmation follows: " << alert->descText()->text();
    alert->answerYes();
    EXPECT_FALSE(board->isAlertShow);
    EXPECT_EQ(requests(), (std::vector<Sent>{{474, {}}}));

    // A balance below the price sends at once.
    valuesOf(self()).ticket = 1;
    // Forgets the first question; otherwise the count of alerts below could not be 0.
    screens->clear();
    tapAt(*board->startBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{474, {}}}));
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 0u);
}

// Level 8 finishes for nothing and level 2 is below the required 3, so the same button first sends
// at once and then only explains itself. The level is changed by a server frame in between, which
// also checks that a board already on screen takes it up.
TEST_F(SweepBoard, VipLevelsDecideWhetherFinishNowAsksOrIsGreyed) {
    open(50);
    valuesOf(self()).ticket = 100;
    coreOf(self()).vipLevel = 8;
    runGateSweep(2);
    tapAt(*board->startBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{474, {}}})) << "free from autoFightFreeVipLv, no question";
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 0u);

    // The player-value update's VIP level reaches the board on the stage.
    reply(0x0110, Fields().byte(0).byte(2).intv(2));
    EXPECT_EQ(coreOf(self()).vipLevel, 2u);
    EXPECT_TRUE(board->quickDisabled());
    EXPECT_EQ(board->startBtn->filters().size(), 1u) << "greyed";
    tapAt(*board->startBtn);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 0u);
    ASSERT_TRUE(ToolTip::instance());
    EXPECT_EQ(ToolTip::instance()->area(), board->startBtn.get()) << "the tap shows text 6018";
    EXPECT_EQ(ToolTip::instance()->label->text(), "VIP3可立即完成扫荡");
}

// Three ways off a running sweep: close asks first, minimize hides and lets it run, stop sends the
// cancel directly. No reply to the cancel is fed, so the sweep still counts as running when close
// is tapped the second time, and hiding the board then sends another 475.
TEST_F(SweepBoard, CloseAsksWhileRunningMinimizeAndStopNever) {
    open(50);
    runGateSweep(3);
    tapAt(*board->closeBtn);
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->id, MopupBoardMediator::TEXT_CLOSE_ASK);
    auto alert = AlertLayer::last();
    ASSERT_TRUE(alert);
    alert->answerNo();
    EXPECT_TRUE(board->isStage()) << "no leaves the board open";
    EXPECT_TRUE(requests().empty());

    tapAt(*board->minBtn);
    EXPECT_FALSE(board->isStage());
    EXPECT_EQ(notes->count(EventConst::HOOK_IS_MIN), 1u);
    // Has to be read before the next open(), which throws away pending requests.
    EXPECT_TRUE(requests().empty()) << "minimize never cancels";

    open(50);
    ASSERT_TRUE(board->isRun());
    tapAt(*board->stopBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{475, {}}})) << "stop cancels without a question";

    tapAt(*board->closeBtn);
    alert = AlertLayer::last();
    ASSERT_TRUE(alert);
    alert->answerYes();
    EXPECT_FALSE(board->isStage());
    EXPECT_EQ(requests(), (std::vector<Sent>{{475, {}}})) << "yes hides, leaving cancels";
}

// Lines count from 1 and the bar from 0, hence the difference of one. Nine lines are enough to
// push line3 out of view, and stopping there avoids a "line10", which a search for "line1" would
// also find.
TEST_F(SweepBoard, TheLogShowsItsLastLinesAndTheBarFollows) {
    open(50);
    for (int i = 1; i <= 9; ++i) board->addInfoMsg("line" + std::to_string(i));
    EXPECT_EQ(board->infoFirstLine(), 9 - MopupBoardMediator::INFO_LINES + 1);
    EXPECT_EQ(board->scrollBar->currentScroll(), board->infoFirstLine() - 1);
    EXPECT_NE(text(board->infoText).find("line9"), std::string::npos);
    EXPECT_EQ(text(board->infoText).find("line3"), std::string::npos);
    // Moving the bar scrolls the text as well, so the link works in both directions.
    board->scrollBar->setCurrentScroll(0);
    EXPECT_EQ(board->infoFirstLine(), 1);
    EXPECT_NE(text(board->infoText).find("line1"), std::string::npos);
    board->setInfoText("only");
    EXPECT_EQ(text(board->infoText), "only");
    EXPECT_EQ(board->scrollBar->currentScroll(), 0);
}

TEST_F(SweepBoard, TheRewardTextStandsTwoToALine) {
    std::vector<RewardVo> list(3);
    const int32_t counts[] = {1200, 35, 7};
    for (size_t i = 0; i < 3; ++i) {
        list[i].type = 1;
        list[i].count = counts[i];
    }
    const std::string name = list[0].name();
    // The first entry of a line is padded so that sign, number and spaces fill 15 places: "+1200"
    // gets 10 spaces, "+7" gets 13. The second gets no padding, and a lone last entry ends without
    // a break.
    EXPECT_EQ(MopupBoardMediator::getAwardStr(list),
              name + " +1200" + std::string(10, ' ') + name + " +35<br>" + name + " +7" + std::string(13, ' '));
    EXPECT_EQ(MopupBoardMediator::getAwardStr({}), "");
}

TEST_F(SweepBoard, TheCountdownRunsOnTheClock) {
    open(50);
    runGateSweep(2);
    // Two runs of 120 seconds each.
    EXPECT_EQ(board->endTime - rt::getTimer(), 240 * 1000);
    advance(1000);
    EXPECT_EQ(text(board->timeText), "00:03:59");
    advance(60 * 1000);
    EXPECT_EQ(text(board->timeText), "00:02:59");
    // Only the writing of the picture is checked, not how it looks.
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/sweep_board_800x480.png"));
    // 61 seconds have passed by now, so this goes 61 seconds beyond the end.
    advance(240 * 1000);
    EXPECT_EQ(text(board->timeText), "00:00:00") << "below 0 writes 0 and stops";
}

}  // namespace
}  // namespace hud
