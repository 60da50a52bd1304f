// The underground fortress against a connected client: its requests byte
// by byte, its replies from byte fixtures (the full state with and without
// the hidden icon, short and long entry lists, the one-map update, the
// reset's order, the gains, the pass rewards, the pass price and the
// hang-up answer), the board on the display tree (cell texts, the reset and
// sweep buttons, the count text and the VIP hint, what a tap sends), and
// the floor HUD's banner digits.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/jackal/JackalAwardMediator.h"
#include "GameMvc/Mediator/jackal/JackalItemCell.h"
#include "GameMvc/Mediator/jackal/JackalMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "VO/newSence/RoomVO.h"
#include "WireFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"

namespace hud {
namespace {

using nettest::Bytes;

// Feeds byte bodies to a connected client as replies, lets the clock advance, and checks what
// became of them in the proxy's counts and map list, on the board, in the recorded notes and
// messages, and in the requests sent back. Reading requests() also empties it, so a bare call
// discards earlier traffic and the next comparison sees just what the step under test sent. The op
// numbers are spelled out here, so a changed PacketConst value shows up as a failing comparison.
// The static texts and digit helpers are checked directly, without a board.
constexpr uint16_t OPEN = 759, VIP_UP = 760, ENTER = 761, ONE = 762, PASS = 763, HANG_UP = 764, COST = 767,
                   PASS_PANEL = 566, RESET = 567, GAIN = 568, ESTIMATE = 476;

// One map's share of a full state. The defaults let a case name just what matters to it: {4} is 4
// of 10 floors, sweepable, pass cost 0, while {0, 8, false} is an untouched map of 8 floors that
// can't be swept. A progress of -1 stands for a cleared map.
struct Entry {
    int32_t progress = 0, floors = 10;
    bool autoOn = true;
    int32_t passCost = 0;
};

// Lays out the body shared by OPEN and VIP_UP: used, free and paid counts, the number of maps,
// five fields for a map, then the open index and the hidden byte. The number of maps comes from
// the vector, so this body is always consistent; a truncated one has to be built by hand, as
// AShortBodyChangesNothing does. The ids count from 1, while the client's map() and the requests
// count from 0.
Bytes fullState(int32_t used, int32_t free, int32_t paid, const std::vector<Entry>& maps, int32_t open, bool hidden) {
    Fields f;
    f.intv(used).intv(free).intv(paid).intv(int32_t(maps.size()));
    int32_t id = 1;
    for (const Entry& m : maps) f.intv(id++).intv(m.progress).intv(m.floors).byte(m.autoOn).intv(m.passCost);
    f.intv(open).byte(hidden);
    return f;
}

// Fits texts whose one placeholder is {p0}. Text 9917 uses {x} and 9913 also has {p1}, so their
// tests do their own replacing.
std::string filled(uint32_t id, const std::string& value) {
    return StringTool::replace(ClientText::get(id), "{p0}", value);
}

// Connects the client, then puts the player at 100 gold and VIP level 0, the baseline the price
// and hint cases reckon from. Tests either call openBoard() for a board on stage or reply with a
// state of their own; they read outcomes through messages(), shownBoards(), notes and requests().
class Fortress : public WireTest {
protected:
    // The base set-up comes first because the proxies looked up below belong to the client it
    // starts. The closing requests() drops whatever was sent up to then, so a test's first
    // comparison starts from an empty list.
    void SetUp() override {
        WireTest::SetUp();
        testsupport::registerLibrary("jackalSwf");
        testsupport::registerLibrary("fightPassSwf");
        testsupport::registerLibrary("autoFightSwf");
        fortress = rt::find<JackalProxy>();
        ASSERT_TRUE(fortress);
        self = rt::find<GeneralInfosProxy>()->selfGeneral();
        ASSERT_TRUE(self);
        // A pass price of 500 is above this and a price of 0 is not, which is what separates the
        // recharge offer from the direct question in the pass price test.
        valuesOf(*self).gold = 100;
        coreOf(*self).vipLevel = 0;
        // The recorder hears these three notes and no others: a test that counts a further note
        // must add it here, or its count stays 0. Alerts, messages and opened boards are read from
        // screens instead.
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::UPDATE_JACKAL_BTN_STATE, EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP,
                                     EventConst::SHOW_RECHARGE_ALERT},
            "FortressNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    // The facade is a singleton, so the recorder is taken out by the name it was given in SetUp,
    // and before the base class ends the client.
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("FortressNotes");
        WireTest::TearDown();
    }
    // The board opened by a state of five maps, map 1 at 4 of 10.
    std::shared_ptr<JackalMediator> openBoard(int32_t free = 0, int32_t paid = 2, int32_t open = 4) {
        // By index: 0 is under way, 1 untouched, 2 cleared, 3 has 8 floors and no sweep, 4 stands
        // at 2. With the default open index of 4 the last map is open too; passing 3 closes it.
        reply(OPEN, fullState(0, free, paid, {{4}, {0}, {-1}, {0, 8, false}, {2}}, open, false));
        advance(100);
        auto board = rt::find<JackalMediator>();
        // An ASSERT can't be used in a function that returns a value, so a failure here doesn't
        // stop the test; callers assert the returned pointer before using it.
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    std::vector<std::string> messages() const { return screens->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    // Gives descriptor addresses, so the tests compare by identity with the GameConst constants
    // and in the order the boards were asked for.
    std::vector<const BoardDescriptor*> shownBoards() const {
        std::vector<const BoardDescriptor*> out;
        for (const auto& w : screens->bodies(EventConst::SHOW_UI)) out.push_back(w.uiConst);
        return out;
    }
    // Answers the newest alert, which matters when a test has raised two. A failed ASSERT leaves
    // just this helper, and the test itself carries on.
    void yes() {
        auto alert = screens->last(EventConst::SHOW_ALERT);
        ASSERT_TRUE(alert && alert->yesFun);
        alert->yesFun();
    }

    std::shared_ptr<JackalProxy> fortress;
    PlayerVOPtr self;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

// The index travels as four bytes, lowest first, so map 2 gives 02000000. Opening the panel is
// sent as a note and has no body; the other four go through the proxy's methods.
TEST_F(Fortress, TheRequestsCarryTheMapIndex) {
    send(PacketConst::FORTRESS_OPENL_PANEL_S);
    fortress->join(0);
    fortress->resetCopy(2);
    fortress->getSecondPassCost(3);
    fortress->secondPass(4);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OPEN, {}},
                                             {ENTER, nettest::hex("00000000")},
                                             {RESET, nettest::hex("02000000")},
                                             {COST, nettest::hex("03000000")},
                                             {PASS, nettest::hex("04000000")}}));
}

TEST_F(Fortress, TheFullStateRebuildsTheMapsByPositionAndOpensTheBoardUnlessHidden) {
    EXPECT_FALSE(fortress->list) << "none before the first state";
    reply(OPEN, fullState(1, 0, 2, {{4, 10, true, 30}, {-1, 6, false, 0}}, 1, true));
    advance(100);
    ASSERT_TRUE(fortress->list);
    // The body names two maps, yet the list has five rows, because its length comes from the
    // client's table and not from the reply.
    ASSERT_EQ(fortress->list->size(), 5u) << "every row of the table";
    EXPECT_EQ(fortress->useRechargeCount, 1);
    EXPECT_EQ(fortress->freeCount, 0);
    EXPECT_EQ(fortress->rechageCount, 2);
    EXPECT_EQ(fortress->totalProgress, 1);
    EXPECT_TRUE(fortress->isHideIcon);
    const auto& first = *fortress->map(0);
    EXPECT_EQ(first.currentProgress, 4);
    EXPECT_EQ(first.totalProgerss, 10);
    EXPECT_TRUE(first.isOpenAuto);
    EXPECT_EQ(first.scePassNeedCost, 30);
    EXPECT_EQ(fortress->map(1)->currentProgress, -1);
    // A map the server left out shows the table's values and no progress.
    EXPECT_EQ(fortress->map(2)->currentProgress, 0);
    EXPECT_EQ(fortress->map(2)->totalProgerss, 0);
    EXPECT_FALSE(fortress->map(2)->isOpenAuto);
    EXPECT_FALSE(fortress->map(2)->name.empty());
    EXPECT_TRUE(shownBoards().empty()) << "hidden: no board";
    // A hidden state posts the button note without a body, whereas VIP_UP further down posts it
    // with true. The two forms are told apart by comparing count() with bodies().
    EXPECT_EQ(notes->count(EventConst::UPDATE_JACKAL_BTN_STATE), 1u);
    EXPECT_TRUE(notes->bodies(EventConst::UPDATE_JACKAL_BTN_STATE).empty()) << "without a body";

    // Not hidden: the board; seven entries for five maps: the last two drop.
    notes->clear();
    std::vector<Entry> seven(7, Entry{3});
    reply(OPEN, fullState(0, 1, 0, seven, 4, false));
    advance(100);
    ASSERT_EQ(fortress->list->size(), 5u);
    EXPECT_EQ(fortress->map(4)->currentProgress, 3);
    EXPECT_EQ(shownBoards(), (std::vector<const BoardDescriptor*>{&GameConst::JACKAL_CONST}));
    EXPECT_EQ(notes->count(EventConst::UPDATE_JACKAL_BTN_STATE), 0u);

    // The rise of the VIP level: the button with "not hidden", no new board.
    screens->clear();
    reply(VIP_UP, fullState(0, 2, 0, seven, 4, false));
    advance(100);
    EXPECT_EQ(notes->bodies(EventConst::UPDATE_JACKAL_BTN_STATE), std::vector<bool>{true});
    EXPECT_TRUE(shownBoards().empty());
    EXPECT_EQ(fortress->freeCount, 2);
}

// The cut bodies carry values unlike those held, such as 5 where the free count is 1 and the paid
// count 2. A handler that stored fields while still reading would therefore be caught, even if it
// gave up when the bytes ran out.
TEST_F(Fortress, AShortBodyChangesNothing) {
    reply(OPEN, fullState(0, 1, 2, {{4}, {0}}, 1, false));
    advance(100);
    const auto before = fortress->list;
    // The ONE body ends after progress 9 for map 0, and the RESET body names map 0 and stops
    // inside the counts. Either would change the 4 checked below if it were applied before being
    // read to its end.
    const std::vector<std::pair<uint16_t, Bytes>> cuts = {
        {OPEN, Fields().intv(5).intv(5).intv(5).intv(3).intv(1).intv(9)},  // three entries promised, one begun
        {VIP_UP, Fields().intv(5).intv(5)},
        {ONE, Fields().intv(5).intv(5).intv(5).intv(0).intv(9)},
        {RESET, Fields().intv(0).intv(5)},
        {GAIN, Fields().intv(100)},
        {PASS_PANEL, Fields().byte(1).intv(5)},
    };
    for (const auto& [op, body] : cuts) {
        SCOPED_TRACE(op);
        reply(op, body);
        advance(50);
        EXPECT_EQ(fortress->list, before);
        EXPECT_EQ(fortress->freeCount, 1);
        EXPECT_EQ(fortress->rechageCount, 2);
        EXPECT_EQ(fortress->map(0)->currentProgress, 4);
    }
    // The cut GAIN body offered 100 with no second value, so neither half may be taken.
    EXPECT_EQ(JackalAwardMediator::exp, 0);
}

// This body starts with the index, unlike the full state, which starts with the counts. Taken in
// the other order, 1, 3, 0, 1 would give used 1 and free 3 rather than used 3 and free 0.
TEST_F(Fortress, TheResetReplyReadsTheIndexFirstAndZeroesOnlyThatMap) {
    reply(OPEN, fullState(0, 1, 2, {{4}, {-1}, {2}}, 2, true));
    advance(100);
    // index 1, used 3, free 0, paid 1
    reply(RESET, nettest::hex("01000000 03000000 00000000 01000000"));
    advance(50);
    // Map 1 was cleared (-1), so the 0 shows that a reset makes it playable from the first floor
    // again.
    EXPECT_EQ(fortress->map(1)->currentProgress, 0);
    EXPECT_EQ(fortress->map(1)->totalProgerss, 10) << "the floors stay";
    EXPECT_EQ(fortress->map(0)->currentProgress, 4);
    EXPECT_EQ(fortress->map(2)->currentProgress, 2);
    EXPECT_EQ(fortress->useRechargeCount, 3);
    EXPECT_EQ(fortress->freeCount, 0);
    EXPECT_EQ(fortress->rechageCount, 1);
    // The reset reply carries neither the open index nor the hidden flag, so both must keep what
    // the full state gave them.
    EXPECT_EQ(fortress->totalProgress, 2);
    EXPECT_TRUE(fortress->isHideIcon);
    // An index outside the list: the counts only.
    reply(RESET, Fields().intv(9).intv(4).intv(1).intv(0));
    // Index 9 has no row in a list of five. The counts 4, 1, 0 after it are still taken, and no
    // map is touched.
    advance(50);
    EXPECT_EQ(fortress->useRechargeCount, 4);
    EXPECT_EQ(fortress->freeCount, 1);
    EXPECT_EQ(fortress->map(0)->currentProgress, 4);
}

// The body is the three counts, the index, that map's progress, floors, sweep flag and pass cost,
// then the open index and the hidden byte. The second reply below reads as counts 1, 2, 3, then
// map 1 at 5 of 12 with cost 40, then open index 1, hidden.
TEST_F(Fortress, TheOneMapUpdateWritesTheAddressedMapAndTheCounts) {
    // Before any full state: the counts and flags, no map.
    reply(ONE, Fields().intv(1).intv(2).intv(3).intv(0).intv(5).intv(10).byte(1).intv(40).intv(3).byte(0));
    advance(50);
    // The update alone must not create a list: without a full state there are no rows to write to,
    // but its counts still count.
    EXPECT_FALSE(fortress->list);
    EXPECT_EQ(fortress->rechageCount, 3);
    EXPECT_EQ(fortress->totalProgress, 3);
    reply(OPEN, fullState(0, 0, 0, {{0}, {0}}, 0, true));
    advance(50);
    notes->clear();
    reply(ONE, Fields().intv(1).intv(2).intv(3).intv(1).intv(5).intv(12).byte(1).intv(40).intv(1).byte(1));
    advance(50);
    EXPECT_EQ(fortress->map(1)->currentProgress, 5);
    EXPECT_EQ(fortress->map(1)->totalProgerss, 12);
    EXPECT_EQ(fortress->map(1)->scePassNeedCost, 40);
    EXPECT_EQ(fortress->map(0)->currentProgress, 0);
    EXPECT_EQ(fortress->totalProgress, 1);
    EXPECT_TRUE(fortress->isHideIcon);
    EXPECT_EQ(notes->count(EventConst::UPDATE_JACKAL_BTN_STATE), 1u);
}

TEST_F(Fortress, GainsPassRewardsAndHangUp) {
    reply(GAIN, Fields().intv(1200).intv(3));
    advance(50);
    EXPECT_EQ(JackalAwardMediator::exp, 1200);
    EXPECT_EQ(JackalAwardMediator::book, 3);

    auto pass = rt::find<FightPassBoardMediator>();
    ASSERT_TRUE(pass);
    // What one pass reply should leave on the board. Its leading byte says whether a bonus
    // follows; after that come the item id, the item count and the amount expected in award2.
    struct Row {
        Bytes body;
        int32_t award2, award4;
        size_t items;
    };
    // In the second row the flag is 1, so 80 is read as the bonus and lands in award4, and the
    // item moves one field along. In the third the item id is 0: no award is made, but its count
    // of 2 must still be read past or the 500 would be missed.
    const std::vector<Row> rows = {
        {Fields().byte(0).intv(145402404).intv(2).intv(500), 500, 0, 1},  // no bonus
        {Fields().byte(1).intv(80).intv(145402404).intv(3).intv(500), 500, 80, 1},
        {Fields().byte(0).intv(0).intv(2).intv(500), 500, 0, 0},  // no item
    };
    for (const Row& row : rows) {
        screens->clear();
        notes->clear();
        reply(PASS_PANEL, row.body);
        advance(50);
        EXPECT_EQ(pass->award1, 0);
        EXPECT_EQ(pass->award2, row.award2);
        EXPECT_EQ(pass->award3, 0);
        EXPECT_EQ(pass->award4, row.award4);
        ASSERT_EQ(pass->awards.size(), row.items);
        if (row.items) {
            // The first byte of the body is the bonus flag, and the row that sets it is the one
            // sent with 3 items instead of 2.
            EXPECT_EQ(pass->awards[0]->currentStack, row.body[0] ? 3 : 2);
        }
        EXPECT_EQ(shownBoards(), (std::vector<const BoardDescriptor*>{&GameConst::FIGHTENDBOARDONFIELD_CONST}));
        EXPECT_EQ(notes->order(), std::vector<std::string>{EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name});
    }

    screens->clear();
    // A 1 opens the auto-fight board and a 0 gives message 9911. Both answers arrive before one
    // advance, and the exact lists below show that neither does the other's work.
    reply(HANG_UP, Fields().byte(1));
    reply(HANG_UP, Fields().byte(0));
    advance(50);
    EXPECT_EQ(shownBoards(), (std::vector<const BoardDescriptor*>{&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST}));
    EXPECT_EQ(messages(), std::vector<std::string>{ClientText::get(9911)});
}

TEST_F(Fortress, ThePassPriceAsksTheGoldThenPassesTheMapChosenWhenYesIsPressed) {
    auto board = openBoard();
    ASSERT_TRUE(board);
    // Chooses map 2, so that the later switch to map 0 can be told apart in the request.
    board->itemClick(board->items[2]);
    requests();
    // Too little gold: the recharge offer with client text 9917, nothing sent.
    reply(COST, Fields().intv(500));
    advance(50);
    // 500 is more than the 100 gold from SetUp.
    auto gold = notes->last(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->needed, 500);
    EXPECT_EQ(gold->message, StringTool::replace(ClientText::get(9917), "{x}", "500"));
    auto offer = screens->last(EventConst::SHOW_ALERT);
    // There may be no alert at all at this point, so the pointer is tested before its text.
    EXPECT_FALSE(offer && offer->desc == filled(9910, "500")) << "no pass question";
    EXPECT_TRUE(requests().empty());
    // A price of 0 asks at once; yes passes the map chosen by then.
    reply(COST, Fields().intv(0));
    advance(50);
    auto alert = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, filled(9910, "0"));
    EXPECT_EQ(alert->targetBtn, std::optional<AlertOptions::TodayKey>(GameConst::ALERT_NOT_POINT_INDEX[5]));
    // The choice changes while the question is already up. The request then names map 0, which
    // shows that the yes handler looks up the selection when it is pressed and doesn't keep the
    // one from when the price came.
    board->selectedItem = board->items[0];
    yes();
    EXPECT_EQ(requests(), (std::vector<Sent>{{PASS, nettest::hex("00000000")}}));
}

TEST_F(Fortress, TheCellsShowProgressResetAndSweepByTheMap) {
    auto board = openBoard(0, 2, 3);
    ASSERT_TRUE(board);
    // The text shows the floor to be played next, progress plus one, so 4 of 10 reads 5/10. A
    // cleared map has a text of its own.
    struct Row {
        size_t cell;
        std::string progress;
        bool open, reset, sweep;
    };
    // Reset needs an open map with some progress or a cleared one, so map 4 lacks the button
    // despite its 2 floors. Its sweep button stays, since that follows the map's flag and not
    // whether the map is open.
    const std::vector<Row> rows = {
        {0, filled(9901, "5/10"), true, true, true},     // 4 of 10 cleared
        {1, filled(9901, "1/10"), true, false, true},    // none cleared: nothing to reset
        {2, ClientText::get(99192), true, true, false},  // cleared
        {3, filled(9901, "1/8"), true, false, false},    // not sweepable
        {4, filled(9901, "3/10"), false, false, true},   // closed: grey, no text, no reset
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell);
        const auto& cell = *board->items[row.cell];
        ASSERT_TRUE(cell.progressTxt && cell.resetMc && cell.autoMc);
        EXPECT_EQ(cell.progressTxt->text(), row.progress);
        EXPECT_EQ(cell.progressTxt->visible(), row.open);
        // An open cell has no filters; a closed one carries the filter that greys it.
        EXPECT_EQ(cell.skin->filters().empty(), row.open);
        EXPECT_EQ(cell.resetMc->visible(), row.reset);
        EXPECT_EQ(cell.autoMc->visible(), row.sweep);
    }

    // The server's progress at the top of its range still shows the next floor.
    JackalVO top;
    // One more than this doesn't fit in 32 signed bits, so the sum has to be made in a wider type
    // to give 2147483648.
    top.currentProgress = std::numeric_limits<int32_t>::max();
    top.totalProgerss = 10;
    EXPECT_EQ(JackalItemCell::progressText(top), filled(9901, "2147483648/10"));
}

TEST_F(Fortress, TheCountTextAndTheVipHint) {
    // "vip" of levels 1 to 10.
    const std::string list = "0,1,1,2,2,3,3,4,4,5";
    auto hint = [](int level, int more) {
        return StringTool::replace(StringTool::replace(ClientText::get(9913), "{p0}", std::to_string(level)), "{p1}",
                                   std::to_string(more));
    };
    struct Row {
        int32_t vip;
        std::string hint;
    };
    // The list's first entry is for level 1. Level 2 has 1 and level 3 also has 1, so the hint at
    // level 2 is empty even though level 4 would bring more. Level 3 goes from 1 to 2 and gets
    // "level 4, 1 more". Level 0 passes over level 1's 0 and names level 2. From level 10 on, the
    // list has nothing further to offer.
    for (const Row& row : std::vector<Row>{
             {0, hint(2, 1)}, {1, hint(2, 1)}, {2, ""}, {3, hint(4, 1)}, {9, hint(10, 1)}, {10, ""}, {12, ""}}) {
        SCOPED_TRACE(row.vip);
        EXPECT_EQ(JackalMediator::vipHint(row.vip, list), row.hint);
    }
    // Here the text comes back with its placeholders unfilled.
    EXPECT_EQ(JackalMediator::vipHint(1, "2"), ClientText::get(9913)) << "no entry for the next level";
    // Level 0 has no entry of its own and counts as 0, so level 1's entry of 2 is 2 more.
    EXPECT_EQ(JackalMediator::vipHint(0, "2"), hint(1, 2));

    struct Counts {
        int32_t free, paid;
        std::string text;
    };
    coreOf(*self).vipLevel = 3;
    const std::string shippedHint = JackalMediator::vipHint(3, "0,1,1,2,2,3,3,4,4,5,5");
    // Free resets are named first, then paid ones, and the VIP hint appears when both are 0.
    // countText() takes the counts from the proxy, so setting them there is enough and no board is
    // opened.
    for (const Counts& c :
         std::vector<Counts>{{3, 0, filled(9903, "3")}, {0, 2, filled(9904, "2")}, {0, 0, shippedHint}}) {
        fortress->freeCount = c.free;
        fortress->rechageCount = c.paid;
        EXPECT_EQ(JackalMediator::countText(), c.text);
    }
}

TEST_F(Fortress, TapsEnterResetAndSweep) {
    auto board = openBoard(1, 0, 3);
    ASSERT_TRUE(board);
    requests();
    // The exact list after both taps holds one ENTER, so the tap on closed map 4 sent nothing,
    // although it did become the selected item.
    tapAt(*board->items[0]->skin);
    tapAt(*board->items[4]->skin);  // closed: nothing
    EXPECT_EQ(requests(), (std::vector<Sent>{{ENTER, nettest::hex("00000000")}}));
    EXPECT_EQ(board->selectedItem, board->items[4]);
    // A free reset goes at once; its tap is no map tap.
    tapAt(*board->items[0]->resetMc);
    // The reset button lies within the map's cell. An ENTER next to this RESET would mean that the
    // tap had reached the cell as well.
    EXPECT_EQ(requests(), (std::vector<Sent>{{RESET, nettest::hex("00000000")}}));
    // The sweep asks the estimate and marks the next room for the auto-fight board.
    tapAt(*board->items[1]->autoMc);
    EXPECT_EQ(requests(), (std::vector<Sent>{{ESTIMATE, nettest::hex("01000000")}}));
    EXPECT_TRUE(board->isClickAutoBtn);
    EXPECT_EQ(board->selectedMap()->index, 1);
}

// The board opens when both conditions hold: the mark left by a sweep tap and a fortress room. The
// rows drop one condition at a time.
TEST_F(Fortress, AfterASweepTapTheNextFortressRoomOpensTheAutoFightBoard) {
    auto board = openBoard();
    ASSERT_TRUE(board);
    struct Row {
        bool marked;
        int32_t roomType;
        bool opens;
    };
    for (const Row& row : std::vector<Row>{
             {true, RoomVO::ARMT_MAZE, true}, {true, RoomVO::WORLD_BOSS, false}, {false, RoomVO::ARMT_MAZE, false}}) {
        SCOPED_TRACE(row.roomType);
        board->isClickAutoBtn = row.marked;
        auto room = std::make_shared<RoomVO>();
        room->roomType = row.roomType;
        // The room has to be in the proxy before FB_RES_LOADED goes out, because the note carries
        // no room itself.
        rt::find<FbSceneProxy>()->room = room;
        screens->clear();
        send(EventConst::FB_RES_LOADED);
        advance(50);
        const auto shown = screens->bodies(EventConst::SHOW_UI);
        // The descriptor alone isn't enough: the request to show the board must also name the
        // start event.
        const bool opened = !shown.empty() && shown[0].uiConst == &GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST &&
                            shown[0].event == EventConst::JACKAL_AUTOFIGHT_START.name;
        EXPECT_EQ(opened, row.opens);
    }
    // Takes back the room this test put into the proxy.
    rt::find<FbSceneProxy>()->room = nullptr;
}

TEST_F(Fortress, APaidResetAsksThePriceAndResetsTheMapTappedLast) {
    auto board = openBoard(0, 2, 3);
    ASSERT_TRUE(board);
    // Used 9: past the price list, so 0, which any gold covers.
    fortress->useRechargeCount = 9;
    requests();
    // Two questions are raised, for map 0 and then for map 2, and one yes follows. The RESET must
    // name map 2, the later one.
    board->resetClick(board->items[0]);
    advance(50);
    board->resetClick(board->items[2]);
    advance(50);
    auto recharge = notes->last(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_TRUE(recharge);
    // Even a price of 0 goes through the gold check, so the recharge note is posted with 0 needed.
    EXPECT_EQ(recharge->needed, 0);
    auto alert = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, filled(9905, "0"));
    EXPECT_EQ(alert->targetBtn, std::optional<AlertOptions::TodayKey>(GameConst::ALERT_NOT_POINT_INDEX[4]));
    EXPECT_TRUE(requests().empty()) << "nothing before yes";
    yes();
    EXPECT_EQ(requests(), (std::vector<Sent>{{RESET, nettest::hex("02000000")}}));
    // The first paid reset costs the list's first price.
    fortress->useRechargeCount = 0;
    board->resetClick(board->items[0]);
    EXPECT_EQ(notes->last(EventConst::SHOW_RECHARGE_ALERT)->needed, 20);

    // None left: the two notices, no request.
    fortress->rechageCount = 0;
    // The free count has been 0 since the board opened, so with the paid count at 0 no kind of
    // reset is left. Clearing the screens keeps the earlier alerts and messages out of the count
    // below.
    screens->clear();
    board->resetClick(board->items[0]);
    board->autoClick(board->items[2]);
    EXPECT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[1], ClientText::get(9912));
    EXPECT_EQ(messages()[2], ClientText::get(9912)) << "a cleared map with no reset left is not swept";
    EXPECT_TRUE(requests().empty());
}

TEST_F(Fortress, TheFloorHudShowsTheRunAndTheBannerOncePerFloor) {
    auto board = openBoard();
    ASSERT_TRUE(board);
    // Map 2 is chosen for the banner check further down: its frame is the index plus one, so 3.
    board->itemClick(board->items[2]);
    // The name and the gains are static and are set before the HUD is shown, so the first showing
    // must pick up values that came earlier.
    JackalAwardMediator::copyName = "外围哨所5/10";
    reply(GAIN, Fields().intv(300).intv(4));
    UIConstWrapper show(&GameConst::JACKAL_AWARD_CONST);
    // Without the opening tween the HUD is in place once the clock has advanced.
    show.isTween = false;
    send(EventConst::SHOW_UI, show);
    advance(100);
    auto hud = rt::find<JackalAwardMediator>();
    ASSERT_TRUE(hud && hud->isStage() && hud->banner && hud->digits);
    EXPECT_EQ(hud->expTxt->text(), "300");
    EXPECT_EQ(hud->bookTxt->text(), "4");
    EXPECT_EQ(hud->nameTxt->text(), "外围哨所5/10");
    EXPECT_TRUE(hud->banner->visible()) << "the first showing shows the floor";
    EXPECT_EQ(hud->digits->text(), "5/10");
    EXPECT_EQ(hud->banner->currentFrame(), 3) << "the frame of the chosen map";
    // The same floor again: no banner; the next floor: the banner.
    hud->showCopyName("外围哨所5/10");
    EXPECT_FALSE(hud->banner->visible());
    hud->showCopyName("外围哨所6/10");
    EXPECT_TRUE(hud->banner->visible());
    EXPECT_EQ(hud->digits->text(), "6/10");
    // Gains while it shows redraw it.
    reply(GAIN, Fields().intv(900).intv(5));
    advance(50);
    EXPECT_EQ(hud->expTxt->text(), "900");
}

// The digits run from the first numeral to the end of the name, so what follows them is kept:
// "第12层" gives "12层". A name without a numeral, or an empty one, gives an empty text.
TEST_F(Fortress, TheBannerDigitsOfTheRoomName) {
    struct Row {
        std::string name, digits;
    };
    for (const Row& row : std::vector<Row>{{"外围哨所3/10", "3/10"}, {"第12层", "12层"}, {"大厅", ""}, {"", ""}})
        EXPECT_EQ(JackalAwardMediator::floorDigits(row.name), row.digits);
}

}  // namespace
}  // namespace hud
