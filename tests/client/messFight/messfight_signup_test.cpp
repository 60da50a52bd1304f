// The free-for-all sign-up: the stages the points reach, the stage cells,
// the points marker and the bar, the day test, the countdown texts, the
// status line with its dots, the click guard and the sign-up protocol byte
// for byte, on a board bound to a small skin of the named children.
#include <cmath>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightBattleCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightSignUpCmds.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "ScenesFixture.h"
#include "VO/GeneralCore.h"
#include "rt/core/Timers.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"
#include "tool/TimeTool.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace scenestest;

namespace {

// Expected texts are looked up by id, so the assertions follow the client's text table and not a
// copied literal.
std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

// The id also goes into pic, which is why stage 1 expects the picture messfight/1.j further down.
// An empty openDay puts no date limit on the stage; a date such as "2026.3.20" holds it back until
// that day.
MessFightSenceVoPtr stageRow(int32_t id, int32_t unlock, int32_t open, int32_t next, std::string openDay = "") {
    auto s = std::make_shared<MessFightSenceVo>();
    s->id = id, s->name = "关" + std::to_string(id), s->unlockPoint = unlock, s->openPoint = open, s->nextPoint = next;
    s->funType = 1, s->openDay = std::move(openDay), s->openDayTip = "未到", s->pic = id;
    return s;
}

// Each stage's next equals the open of the one after it (50, 120, 300), and each later stage
// unlocks a little before it opens. The gaps 40 to 50, 100 to 120 and 250 to 300 are where a stage
// is unlocked but not yet open.
std::vector<MessFightSenceVoPtr> fourStages() {
    return {stageRow(1, 0, 0, 50), stageRow(2, 40, 50, 120), stageRow(3, 100, 120, 300), stageRow(4, 250, 300, 600)};
}

// The parent holds the child once it is added, so most callers drop the returned pointer and the
// tests find the child again by name.
template <class T = rt::Sprite>
std::shared_ptr<T> named(rt::DisplayObjectContainer& parent, const std::string& name, double x = 0) {
    auto child = rt::make<T>();
    child->setName(name);
    child->setX(x);
    parent.addChild(child);
    return child;
}

// The board's skin: the named children at plain positions; the bar from x
// 100, 300 wide; the cells at x 100, 250, 400.
std::shared_ptr<rt::Sprite> boardSkin() {
    // The cells stand 150 apart and the bar is 300 wide, so the first cell lies at the bar's left
    // end, the second at its middle and the third at its right end. The marker and mask figures in
    // the tests rest on this geometry.
    auto skin = rt::make<rt::Sprite>();
    named(*skin, "bgSp0");
    named(*skin, "bgSp1");
    auto right = named(*skin, "rightSp", 20);
    for (const char* b : {"startBtn", "endBtn", "leftBtn", "rightBtn", "getAwardBtn"}) named(*right, b);
    named<rt::TextField>(*named(*right, "myPointMc"), "pointText");
    named<rt::TextField>(*named(*right, "awardSp"), "pAwardText");
    for (const char* t : {"endTimeText", "searchText", "awardText", "awardTimeText"}) named<rt::TextField>(*right, t);
    auto bar = named<rt::Shape>(*right, "jinduSp", 100);
    bar->graphics().beginFill(0x00ff00);
    bar->graphics().drawRect(0, 0, 300, 10);
    // Every cell has its own pointText, the same name as the marker's field, so a lookup must
    // start from the right parent.
    for (int i = 0; i < 3; ++i) {
        auto cell = named(*right, "item" + std::to_string(i), 100 + 150 * i);
        named<rt::TextField>(*cell, "nameText");
        named<rt::TextField>(*cell, "pointText");
        for (const char* c : {"descMc", "lockSp", "readyOpenSp", "funMc"}) named(*cell, c);
    }
    return skin;
}

// The board with its showing steps reachable.
class Board : public MessFightSearchBoardMediator {
public:
    using MessFightSearchBoardMediator::initAfterShow;
    using MessFightSearchBoardMediator::unInit;
};

// MessfightSenceCell::today is a plain function pointer, which a capturing lambda cannot fill, so
// the pinned date lives in a variable beside the function. The order is year, month, day, with
// months counted from 1.
std::array<int, 3> fixedToday = {2026, 3, 19};
std::array<int, 3> testToday() { return fixedToday; }

}  // namespace

class MessFightSignUp : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerProxy(proxy = std::make_shared<MessFightSearchProxy>());
        proxy->messFightSenceArr = fourStages();
        f.registerMediator(board = std::make_shared<Board>());
        // Records the alerts, system messages and button-state notes, so that a test can read
        // their bodies and call an alert's yesFun itself.
        notes = std::make_shared<Recorder>(
            std::vector<std::string>{EventConst::SHOW_ALERT.name, EventConst::SYSTEM_MESSAGE_ADD.name,
                                     EventConst::UPDATA_MESS_FIGHT_BTN_STATE.name},
            "SignUpNotes");
        f.registerMediator(notes);
        // The _S commands turn the board's notes into the request frames that ops() reads; the _R
        // commands take in the bodies a test passes to reply().
        bind<S_BrBoardLookCmd>(PacketConst::BR_BOARD_LOOK_S);
        bind<S_BrSignUpCmd>(PacketConst::BR_SIGN_UP_S);
        bind<S_BrSignUpCancelCmd>(PacketConst::BR_SIGN_UP_CANCEL_S);
        bind<R_BrBoardLookCmd>(PacketConst::BR_BOARD_LOOK_R);
        bind<R_BrSignUpCmd>(PacketConst::BR_SIGN_UP_R);
        bind<R_BrSignUpCancelCmd>(PacketConst::BR_SIGN_UP_CANCEL_R);
        bind<R_BrIsStartCmd>(PacketConst::BR_IS_START_R);
        bind<R_BrWaitingOffsetCmd>(PacketConst::BR_WAITING_OFFSET_R);
        bind<R_BattleRoyaGainAboutCmd>(PacketConst::BATTLEROYA_GAIN_ABOUT_R);
        // The hook is static and outlives the fixture, so the real function is kept here and put
        // back in TearDown; otherwise the pinned date would reach later tests in the same run.
        realToday = MessfightSenceCell::today;
        MessfightSenceCell::today = testToday;
        fixedToday = {2026, 3, 19};
        // Whole seconds on the run clock, so a deadline reads back exactly.
        const double ms = std::fmod(double(rt::getTimer()), 1000.0);
        // With the timer at 1234 ms this advances 766 ms. The test for zero keeps an already whole
        // second from being pushed on by another 1000 ms.
        if (ms > 0) advance(1000 - ms);
    }
    void TearDown() override {
        MessfightSenceCell::today = realToday;
        ScenesTest::TearDown();
    }
    std::array<int, 3> (*realToday)() = nullptr;
    // The points are set before initUI, so the first layout already uses them. The function
    // returns void because ASSERT_TRUE can only stand in a void function.
    void build(int32_t points) {
        proxy->totalPoint = points;
        board->initUI(boardSkin());
        ASSERT_TRUE(board->built());
    }
    // Each call returns just the frames sent since the call before, so a bare ops() serves to
    // discard earlier traffic. Look, sign-up and cancel all go out without a body, which is
    // checked on every frame.
    std::vector<uint32_t> ops() {
        std::vector<uint32_t> out;
        for (const auto& frame : requests()) {
            EXPECT_TRUE(frame.body.empty()) << "op " << frame.op;
            out.push_back(frame.op);
        }
        return out;
    }
    static size_t dots(const std::string& line) {
        size_t n = 0;
        // The dot takes two bytes in UTF-8; a search from at + 1 starts on its second byte, which
        // cannot begin a match, so no dot is counted twice.
        for (size_t at = line.find("\u00b7"); at != std::string::npos; at = line.find("\u00b7", at + 1)) ++n;
        return n;
    }

    std::shared_ptr<MessFightSearchProxy> proxy;
    std::shared_ptr<Board> board;
    std::shared_ptr<Recorder> notes;
};

// The stage list, the cells, the marker and the bar, for points against
// the four stages (unlock, open, next) 0/0/50, 40/50/120, 100/120/300,
// 250/300/600.
TEST_F(MessFightSignUp, StagesCellsMarkerAndBar) {
    using Look = MessfightSenceCell::Look;
    // listed is the number of stages the points reach, first the index of the stage in the
    // leftmost cell. markerX is read only when marker is true and barScale only when it is false,
    // so the zeros in the unused column carry no expectation.
    struct Case {
        int32_t points;
        size_t listed;
        int32_t first;
        Look looks[3];
        bool left, right, marker;
        double markerX, barScale;
    };
    // The list holds the stages unlocked so far plus one locked stage, and the board opens on its
    // last three. At 105 points stages 1 to 3 are unlocked and stage 4 follows, so four are listed
    // and the first cell shows index 1. The marker then runs from stage 2's open of 50 to stage
    // 3's 120: 55 of 70 on a 150 wide step gives x 217.86. At 700, past the last next of 600, the
    // marker goes and the bar is full.
    const Case cases[] = {
        {45, 3, 0, {Look::Open, Look::Unlocked, Look::Locked}, false, false, true, 100 + 150 * 45.0 / 50, 0},
        {37, 2, 0, {Look::Open, Look::Locked, Look::Hidden}, false, false, true, 100 + 150 * 37.0 / 50, 0},
        {105, 4, 1, {Look::Open, Look::Unlocked, Look::Locked}, true, false, true, 100 + 150 * 55.0 / 70, 0},
        {700, 4, 1, {Look::Open, Look::Open, Look::Open}, true, false, false, 0, 1},
    };
    // One board serves all the cases, and the points go down as well as up, so each update has to
    // replace what the previous one left in the cells.
    build(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        proxy->totalPoint = c.points;
        board->updataPointText();
        EXPECT_EQ(proxy->getSencesByPoint(c.points).size(), c.listed);
        EXPECT_EQ(board->firstIndex(), c.first);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(board->cells()[i]->look(), c.looks[i]) << "cell " << i;
        // An arrow shows only while there are stages on its side. The window starts at the end of
        // the list, so the right arrow is hidden in each case.
        EXPECT_EQ(board->leftBtn->visible(), c.left);
        EXPECT_EQ(board->rightBtn->visible(), c.right);
        EXPECT_EQ(board->myPointMc->visible(), c.marker);
        if (c.marker) {
            EXPECT_NEAR(board->myPointMc->x(), c.markerX, 1e-9);
            // The mask ends where the marker stands: at 45 points the marker is at 235, and 135 of
            // 300 gives a scale of 0.45.
            EXPECT_NEAR(board->barMask()->scaleX(), (c.markerX - 100) / 300, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(board->barMask()->scaleX(), c.barScale);
        }
        EXPECT_EQ(board->pointText->text(), "当前积分:" + std::to_string(c.points));
    }
    // The unlocked cell is greyed with its ready mark; the locked one shows the lock only.
    proxy->totalPoint = 45;
    // The last case left all three cells open, so coming back to 45 also proves that the second
    // cell is greyed again and the third loses its name and picture.
    board->updataPointText();
    auto* unlocked = board->cells()[1]->skin().get();
    EXPECT_TRUE(unlocked->getChildByName("readyOpenSp")->visible());
    EXPECT_FALSE(unlocked->getChildByName("funMc")->filters().empty());
    auto* locked = board->cells()[2]->skin().get();
    EXPECT_FALSE(locked->getChildByName("funMc")->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(locked->getChildByName("nameText"))->text(), "");
    // Open and unlocked stages show their picture over the lock (greyed when
    // only unlocked); a locked one unloads it, so the lock shows.
    for (size_t i = 0; i < 3; ++i) {
        // Children are drawn in index order, so the picture at 1 covers the lock at 0. Swapping
        // the two would leave the lock on top of an open stage.
        const auto& cell = *board->cells()[i];
        EXPECT_EQ(cell.skin()->getChildIndex(cell.skin()->getChildByName("lockSp").get()), 0);
        EXPECT_EQ(cell.skin()->getChildIndex(cell.picture().get()), 1);
    }
    EXPECT_EQ(board->cells()[0]->picture()->url(), GameConst::IMAGE_URL + "messfight/1.j");
    EXPECT_TRUE(board->cells()[0]->picture()->filters().empty());
    EXPECT_EQ(board->cells()[1]->picture()->url(), GameConst::IMAGE_URL + "messfight/2.j");
    EXPECT_FALSE(board->cells()[1]->picture()->filters().empty());
    EXPECT_FALSE(board->cells()[2]->picture()->loading());
    // Either outcome of unloading passes: no content at all, or content that is no longer attached
    // to a parent.
    EXPECT_FALSE(board->cells()[2]->picture()->content() && board->cells()[2]->picture()->content()->parent());
    // Paging back by the left arrow at 105 points.
    proxy->totalPoint = 105;
    board->updataPointText();
    // At 105 points the window starts at index 1, so one page back reaches 0: nothing is left of
    // it, while stage 4 now lies to the right.
    board->pageChange(board->firstIndex() - 1);
    EXPECT_EQ(board->firstIndex(), 0);
    EXPECT_FALSE(board->leftBtn->visible());
    EXPECT_TRUE(board->rightBtn->visible());
}

// The dates are chosen so that comparing month or day alone would fail: 5 April has a smaller day
// than 20 March, and 2 January 2027 a smaller month and day, yet both are later. The day itself
// counts as come. An empty or two-part date does not hold a stage back, even in the year 2000.
TEST_F(MessFightSignUp, DayTestAndCountdownTexts) {
    struct Case {
        const char* openDay;
        std::array<int, 3> today;
        bool come;
    };
    for (const Case& c : {Case{"2026.3.20", {2026, 3, 19}, false}, Case{"2026.3.20", {2026, 4, 5}, true},
                          Case{"2026.3.20", {2027, 1, 2}, true}, Case{"2026.3.20", {2026, 3, 20}, true},
                          Case{"", {2000, 1, 1}, true}, Case{"2026.3", {2000, 1, 1}, true}}) {
        EXPECT_EQ(MessfightSenceCell::dayCome(c.openDay, c.today[0], c.today[1], c.today[2]), c.come)
            << c.openDay << " on " << c.today[0] << "-" << c.today[1] << "-" << c.today[2];
    }
    // A waiting stage shows as locked with the day's tooltip.
    proxy->messFightSenceArr = {stageRow(1, 0, 0, 50, "2026.3.20"), stageRow(2, 40, 50, 120)};
    // With 45 points stage 1 would be open, but the pinned 19 March is a day short of its date, so
    // the day test outranks the points.
    build(45);
    EXPECT_EQ(board->cells()[0]->look(), MessfightSenceCell::Look::Waiting);

    // deadline() adds the seconds to the run clock. 25 hours read as one day and the "more" text,
    // without the odd hour; below a day the text turns to hours, minutes and seconds. The total
    // time has minutes and seconds only, behind a leading space.
    proxy->pointAwardTime = MessFightSearchProxy::deadline(86400 + 3600);
    EXPECT_EQ(proxy->pointAwardTimeStr(), "1" + TimeTool::unitWord(0) + text(MessFightSearchProxy::TEXT_DAYS_MORE));
    proxy->pointAwardTime = MessFightSearchProxy::deadline(3599);
    EXPECT_EQ(proxy->pointAwardTimeStr(), "00:59:59");
    proxy->totalEndTime = MessFightSearchProxy::deadline(65);
    EXPECT_EQ(proxy->totalEndTimeStr(), " 01:05");
    // The deadline was 65 seconds off, so after 70 the difference is minus 5 and must still read
    // as zero.
    advance(70000);
    EXPECT_EQ(proxy->totalEndTimeStr(), " 00:00") << "never below zero";
}

// Showing, the status dots, the guard and the sign-up round trip.
TEST_F(MessFightSignUp, SignUpRoundTripAndTheGuard) {
    proxy->isOpen = true;
    build(45);
    // Showing the board asks the server for the sign-up state and starts the tick that later
    // redraws the status line.
    board->initAfterShow();
    EXPECT_EQ(ops(), std::vector<uint32_t>{PacketConst::BR_BOARD_LOOK});
    EXPECT_TRUE(board->ticking());
    reply(PacketConst::BR_BOARD_LOOK, PacketBytes().boolean(true).i32(600));
    EXPECT_EQ(proxy->totalEndTimeStr(), " 10:00");
    EXPECT_TRUE(board->startBtn->visible());
    EXPECT_FALSE(board->endBtn->visible());
    EXPECT_EQ(board->searchText->text(), text(MessFightSearchBoardMediator::TEXT_IDLE));

    // The first tap drops the click guard until the reply comes, so the second one finds it down.
    // The reply raises it again, which the cancel further down depends on.
    board->signUpTap();
    board->signUpTap();
    EXPECT_EQ(ops(), std::vector<uint32_t>{PacketConst::BR_SIGN_UP}) << "a second tap before the reply sends nothing";
    reply(PacketConst::BR_SIGN_UP, PacketBytes().boolean(true));
    EXPECT_TRUE(board->isSearch());
    EXPECT_TRUE(board->endBtn->visible());
    EXPECT_FALSE(board->startBtn->visible());

    // The status line over four seconds: 0 to 3 dots by the run clock.
    std::vector<size_t> seen;
    // The dots repeat every four seconds, so a fifth sample is needed to compare a full cycle. The
    // count comes from the run clock modulo 4, for example 2 dots at second 6, and so does not
    // start from 0 when matching starts.
    for (int i = 0; i < 5; ++i) {
        advance(1000);
        const std::string line = board->searchText->text();
        // rfind with position 0 tests only the start of the line, as the dots follow the text.
        EXPECT_EQ(line.rfind(text(MessFightSearchBoardMediator::TEXT_MATCHING), 0), 0u) << line;
        EXPECT_EQ(dots(line), size_t(int64_t(MessFightSearchProxy::runClock()) % 4));
        seen.push_back(dots(line));
    }
    EXPECT_EQ(seen[4], seen[0]);

    // Cancel: the confirm, yes sends the cancel; a refusal re-arms the guard.
    board->signUpTap();
    auto ask = notes->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->id, MessFightSearchBoardMediator::TEXT_CONFIRM_CANCEL);
    // While matching, a tap only asks. The cancel leaves when the yes callback runs, and from then
    // until the reply the guard is down.
    ask->yesFun();
    EXPECT_EQ(ops(), std::vector<uint32_t>{PacketConst::BR_SIGN_UP_CANCEL});
    EXPECT_FALSE(board->clickGuard());
    reply(PacketConst::BR_SIGN_UP_CANCEL, PacketBytes().boolean(false));
    EXPECT_TRUE(board->isSearch());
    EXPECT_TRUE(board->clickGuard()) << "a refused cancel leaves the buttons usable";
    board->signUpTap();
    notes->last(EventConst::SHOW_ALERT)->yesFun();
    reply(PacketConst::BR_SIGN_UP_CANCEL, PacketBytes().boolean(true));
    EXPECT_FALSE(board->isSearch());
    // Drops the second cancel, so that the empty check below speaks only for the two refused taps.
    ops();

    // Inside the battle room, and with the event closed: a message, no request.
    proxy->isInFb = true;
    board->signUpTap();
    proxy->isInFb = false;
    proxy->isOpen = false;
    board->signUpTap();
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD),
              (std::vector<std::string>{text(MessFightSearchBoardMediator::TEXT_IN_ROOM),
                                        text(MessFightSearchBoardMediator::TEXT_CLOSED)}));
    EXPECT_TRUE(board->clickGuard());
}

// One board goes through closing, auto mode, the award lines and leaving in turn. Each part builds
// on the state the one before it left, so the order of the steps matters.
TEST_F(MessFightSignUp, EventCloseAutoStatesAwardsAndLeaving) {
    proxy->isOpen = true;
    build(45);
    board->initAfterShow();
    reply(PacketConst::BR_BOARD_LOOK, PacketBytes().boolean(true).i32(600));
    // Puts the board straight into matching without a sign-up, so that the close has something to
    // cancel.
    board->setIsSearch(true);
    ops();
    reply(PacketConst::BR_IS_START, PacketBytes().boolean(false));
    EXPECT_FALSE(proxy->isOpen);
    EXPECT_EQ(ops(), std::vector<uint32_t>{PacketConst::BR_SIGN_UP_CANCEL});
    EXPECT_FALSE(board->isSearch());
    // 600 seconds had been set and no time has passed, so the zero shows that the close itself
    // ends the countdown.
    EXPECT_NE(board->endTimeText->text().find(" 00:00"), std::string::npos) << board->endTimeText->text();
    EXPECT_EQ(notes->bodies(EventConst::UPDATA_MESS_FIGHT_BTN_STATE), std::vector<bool>{false});

    // The auto-participation states.
    proxy->setAutoFight(true);
    struct Case {
        int32_t state;
        bool inFb, search;
    };
    // State 1 means matching, 2 inside the battle room, and 3 neither. Each state sets both flags,
    // so 2 also has to end the matching begun by 1.
    for (const Case c : {Case{1, false, true}, Case{2, true, false}, Case{3, false, false}}) {
        MessFightSearchBoardMediator::applyState(c.state);
        EXPECT_EQ(proxy->isInFb, c.inFb) << c.state;
        EXPECT_EQ(board->isSearch(), c.search) << c.state;
    }
    // Matching is switched on first; after state 3 it was already off, and a value 7 that wrongly
    // cleared it would go unnoticed.
    MessFightSearchBoardMediator::applyState(1);
    MessFightSearchBoardMediator::applyState(7);
    EXPECT_TRUE(board->isSearch()) << "other values change nothing";
    EXPECT_EQ(board->searchText->text().rfind(text(MessFightSearchBoardMediator::TEXT_AUTO_MATCHING), 0), 0u);
    board->setIsSearch(false);
    EXPECT_EQ(board->searchText->text(), text(MessFightSearchBoardMediator::TEXT_WAIT_START)) << "auto, closed";
    ops();
    // The empty check covers both the tap and the leaving. unInit also stops the tick.
    board->signUpTap();
    board->unInit();
    EXPECT_TRUE(ops().empty()) << "in auto mode leaving sends no cancel";
    EXPECT_FALSE(board->ticking());

    // The waiting award line while matching and the point award.
    proxy->setAutoFight(false);
    // Open and not auto are the two conditions under which leaving sends a cancel, so both are
    // restored for the last part.
    proxy->isOpen = true;
    reply(PacketConst::BR_WAITING_OFFSET, PacketBytes().i32(90).i32(30));
    board->setIsSearch(true);
    const std::string award = proxy->awardStr;
    EXPECT_NE(award, "");
    EXPECT_NE(board->awardText->text(), "") << "the waiting award line while matching";
    // The body holds a flag, the seconds left and the points. With the flag false the time line
    // counts down from 3599 seconds; with it true the line is blank, while the points are taken
    // either way.
    reply(PacketConst::BATTLEROYA_GAIN_ABOUT, PacketBytes().boolean(false).i32(3599).i32(77));
    EXPECT_EQ(board->pAwardText->text(), "77");
    EXPECT_NE(board->awardTimeText->text().find("00:59:59"), std::string::npos) << board->awardTimeText->text();
    reply(PacketConst::BATTLEROYA_GAIN_ABOUT, PacketBytes().boolean(true).i32(0).i32(80));
    EXPECT_EQ(board->awardTimeText->text(), "");

    // Leaving while open and not auto cancels the sign-up.
    board->unInit();
    EXPECT_EQ(ops(), std::vector<uint32_t>{PacketConst::BR_SIGN_UP_CANCEL});
    // A short body changes nothing.
    reply(PacketConst::BR_WAITING_OFFSET, PacketBytes().i32(5));
    EXPECT_EQ(proxy->awardStr, award);
}

// The three deadlines of the sign-up replies at the ends of the integer
// range, a few seconds into the run: the farthest stays the last second of
// the range, the earliest lies in the past and shows zero.
TEST_F(MessFightSignUp, DeadlinesAtTheEndsOfTheIntegerRangeAreClamped) {
    // At clock 0 the largest value would not overflow when added, and the clamp would go untested;
    // the assertion below makes sure the clock has moved on.
    advance(7000);
    const int32_t clock = int32_t(MessFightSearchProxy::runClock());
    ASSERT_GT(clock, 0);
    // Member pointers let one loop check all three replies, each with its own body layout,
    // deadline field and text method.
    struct Op {
        uint16_t op;
        PacketBytes (*body)(int32_t seconds);
        int32_t MessFightSearchProxy::*deadline;
        std::string (MessFightSearchProxy::*left)() const;
    };
    const Op ops[] = {
        {PacketConst::BR_BOARD_LOOK, [](int32_t s) { return PacketBytes().boolean(true).i32(s); },
         &MessFightSearchProxy::totalEndTime, &MessFightSearchProxy::totalEndTimeStr},
        {PacketConst::BR_WAITING_OFFSET, [](int32_t s) { return PacketBytes().i32(s).i32(30); },
         &MessFightSearchProxy::awardTime, &MessFightSearchProxy::awardTimeStr},
        {PacketConst::BATTLEROYA_GAIN_ABOUT, [](int32_t s) { return PacketBytes().boolean(true).i32(s).i32(80); },
         &MessFightSearchProxy::pointAwardTime, &MessFightSearchProxy::pointAwardTimeStr},
    };
    for (const Op& o : ops) {
        SCOPED_TRACE(o.op);
        // INT32_MAX plus a clock of 7 does not fit in 32 bits and must stop at INT32_MAX.
        // INT32_MAX - 7 reaches the same deadline without a clamp, so the two texts have to agree.
        reply(o.op, o.body(INT32_MAX));
        EXPECT_EQ((*proxy).*o.deadline, INT32_MAX);
        const std::string far = ((*proxy).*o.left)();
        reply(o.op, o.body(INT32_MAX - clock));
        EXPECT_EQ((*proxy).*o.deadline, INT32_MAX);
        EXPECT_EQ(((*proxy).*o.left)(), far);
        // Adding a positive clock to INT32_MIN cannot overflow, so the sum is stored unclamped.
        // Its text must equal that of 0 seconds, a deadline which is due right now.
        reply(o.op, o.body(INT32_MIN));
        EXPECT_EQ((*proxy).*o.deadline, INT32_MIN + clock);
        reply(o.op, o.body(0));
        const std::string none = ((*proxy).*o.left)();
        reply(o.op, o.body(INT32_MIN));
        EXPECT_EQ(((*proxy).*o.left)(), none) << "a deadline in the past shows as none left";
    }
}

// The battle's counters, the ranking capped at ten rows and the notices,
// which are read only while the sign-up board is on the stage.
TEST_F(MessFightSignUp, CountersRankingAndNotices) {
    bind<R_BrInfoRefreshCmd>(PacketConst::BR_INFO_REFRESH_R);
    bind<R_ChartBrCmd>(PacketConst::CHART_BR_R);
    bind<R_BrBattleReportCmd>(PacketConst::BR_BATTLE_REPORT_R);
    build(45);
    // The four integers are points, wins, losses and people. Going from 45 to 105 points lengthens
    // the board's list from three stages to four without the test calling an update.
    reply(PacketConst::BR_INFO_REFRESH, PacketBytes().i32(105).i32(3).i32(2).i32(20));
    EXPECT_EQ(proxy->totalPoint, 105);
    EXPECT_EQ(proxy->winCount, 3);
    EXPECT_EQ(proxy->failCount, 2);
    EXPECT_EQ(proxy->peopleNum, 20);
    EXPECT_EQ(board->stages().size(), 4u) << "the board's stages follow the points";
    // If the fields were stored as they were read, the points would now be 1.
    reply(PacketConst::BR_INFO_REFRESH, PacketBytes().i32(1).i32(1));
    EXPECT_EQ(proxy->totalPoint, 105) << "a short body changes nothing";

    PacketBytes chart;
    chart.i32(12);
    // The rank is not in the row: it comes from the position, counted from 1. Row 9 has id 509 and
    // 81 points and becomes rank 10; rows 10 and 11 fall away.
    for (int i = 0; i < 12; ++i) chart.i32(10101).i32(500 + i).text("玩家" + std::to_string(i)).i32(90 - i).i32(7000);
    reply(PacketConst::CHART_BR, chart);
    ASSERT_EQ(proxy->ranks.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(proxy->ranks[i].rank, int32_t(i + 1));
        EXPECT_EQ(proxy->ranks[i].createId, int32_t(500 + i));
        EXPECT_EQ(proxy->ranks[i].point, int32_t(90 - i));
        ASSERT_TRUE(proxy->ranks[i].player);
        EXPECT_EQ(coreOf(*proxy->ranks[i].player).name, "玩家" + std::to_string(i));
    }
    EXPECT_EQ(proxy->ranks[9].forceValue, 7000);

    PacketBytes report;
    report.i32(2).text("甲击败了乙").text("丙拾取了宝箱");
    reply(PacketConst::BR_BATTLE_REPORT, report);
    EXPECT_TRUE(proxy->notics.empty()) << "the board is not on the stage";
    // The same report is sent twice, and only the board's place on the stage differs. Finding
    // exactly two notices afterwards also shows that the first report was not kept for later.
    stage->addChild(board->viewComponent());
    reply(PacketConst::BR_BATTLE_REPORT, report);
    EXPECT_EQ(proxy->notics, (std::vector<std::string>{"甲击败了乙", "丙拾取了宝箱"}));
}
