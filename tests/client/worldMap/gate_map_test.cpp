// The gate map on the display tree: the first page shown, the page
// refusals, the note grid (slots with holes, widths 800 and 854), the gate
// 4 rule, the tap rules and the click block, the hero mode choice, the
// sweep button's ways, the page reward claim and its strip, the close
// button; and the note tip on a fixed calendar (tries, the refresh date
// rolling over, the join windows by local hour).
#include <gtest/gtest.h>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "WireFixture.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemTip.h"
#include "view/Item/ItemView.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace hud {
namespace {

// A sweep state that says whether a sweep runs.
class FakeSweep : public rt::Mediator, public SweepState {
public:
    // SetUp removes the mediator registered under this name and registers the fake in its place,
    // so a lookup by name finds this one.
    FakeSweep() : rt::Mediator("MopupBoardMediator") {}
    bool running = false;
    bool isRun() const override { return running; }
};

// Builds a record by hand, apart from the gate table and the proxy's pages. Tries and mode keep
// the defaults of FieldVO, so a test that depends on them sets them itself.
std::shared_ptr<FieldVO> gate(uint32_t id, int32_t difficulty, int32_t state) {
    auto g = std::make_shared<FieldVO>();
    g->id = id;
    g->diffcult = difficulty;
    g->state = state;
    g->name = "关卡(" + std::to_string(id) + ")";
    g->fatherNote = "-1";
    return g;
}

class GateMap : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // The skin library is registered before any test calls open(), so it is in place when
        // SHOW_UI brings the board up.
        rt::registerSkinLibrary(MapGateMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mapGateSwf.xml"));
        gates = rt::find<MapGateProxy>();
        board = rt::find<MapGateMediator>();
        ASSERT_TRUE(gates && board);
        // The log takes only the notifications named here, so the order() checks below compare
        // just these. SHOW_UI and system messages are read from screens instead.
        notes = std::make_shared<NoteLog>(std::vector<std::string>{PacketConst::CITY_TO_FIELD_S, EventConst::HIDE_UI,
                                                                   EventConst::TASK_SEARCH_FOR_STOP,
                                                                   EventConst::OUT_FIELD, EventConst::REMOVE_ALLBOARD},
                                          "GateMapNotes");
        rt::Facade::getInstance().registerMediator(notes);
        sweep = std::make_shared<FakeSweep>();
        // The name has to be free before the fake takes it, hence the removal first.
        rt::Facade::getInstance().removeMediator(sweep->getMediatorName());
        rt::Facade::getInstance().registerMediator(sweep);
    }
    // The board built and shown with this progress.
    void open(int32_t area, int32_t page, int32_t maxNote, int32_t currentArea) {
        // Progress is written straight into the proxy, without a packet, and must be set before
        // SHOW_UI because the board chooses its first page from it. Both logs are cleared at the
        // end, so a test sees only what its own steps cause.
        gates->maxArea = area;
        gates->maxPage = page;
        gates->maxNote = maxNote;
        gates->currentArea = currentArea;
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MAP_GATE_CONST));
        advance(100);
        ASSERT_TRUE(board->isStage());
        notes->clear();
        screens->clear();
    }
    // Lists the visible notes only. A locked gate may still hold a slot in notes(), so this list
    // can be shorter than that one.
    std::vector<uint32_t> shownIds() const {
        std::vector<uint32_t> ids;
        for (const auto& n : board->notes())
            if (n->visible()) ids.push_back(n->noteVo()->id);
        return ids;
    }
    std::shared_ptr<MapGateProxy> gates;
    std::shared_ptr<MapGateMediator> board;
    std::shared_ptr<NoteLog> notes;
    std::shared_ptr<FakeSweep> sweep;
};

TEST_F(GateMap, TheFirstPageIsTheHighestOfTheHighestAreaAndPagesAreRefused) {
    // With maxNote 5, gate 4 lies behind the player and gate 5 is the current one; both are on
    // page 2 of area 1.
    open(1, 2, 5, 1);
    EXPECT_EQ(board->currentArea, 1);
    EXPECT_EQ(board->currentPage, 2) << "maxPage of the area the player stands in";
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{4, 5}));
    EXPECT_FALSE(board->nextBtn->visible()) << "maxPage of maxArea";
    EXPECT_TRUE(board->preBtn->visible());
    EXPECT_TRUE(board->closeBtn->visible()) << "maxNote above 4";
    EXPECT_FALSE(board->viewContainer()->getChildByName("closeBtn")) << "REMOVE_ALLBOARD leaves the map";

    EXPECT_FALSE(board->changePage(1, 2)) << "the page shown";
    EXPECT_FALSE(board->changePage(1, 0));
    EXPECT_FALSE(board->changePage(1, 3)) << "area 1 has two pages";
    EXPECT_TRUE(board->changePage(1, 1));
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{1, 2, 3})) << "gate 6 is not opened by the server";
    EXPECT_FALSE(board->preBtn->visible());
    EXPECT_TRUE(board->nextBtn->visible());

    // A move to another area shows its page 1; the page is kept otherwise.
    gates->currentArea = 2;
    // Called again as on a later show. maxPage is still 2 and maxArea still 1, so landing on page
    // 1 shows that the highest page counts only in the highest area.
    board->initAfterShow();
    EXPECT_EQ(board->currentPage, 1);
    EXPECT_EQ(board->currentArea, 2);
    board->initAfterShow();
    EXPECT_EQ(board->currentArea, 2);
}

TEST_F(GateMap, TheCloseButtonWaitsForGate5) {
    // The boundary value: at maxNote 4 the button stays hidden, at 5 (the test above) it shows.
    open(1, 1, 4, 1);
    EXPECT_FALSE(board->closeBtn->visible());
}

TEST_F(GateMap, NotesTakeSlotsWithHolesAndTheColumnStepFollowsTheStage) {
    // Width beyond 800 is shared by the five steps between six columns: (854 - 800) / 5 = 10.8,
    // and 117 + 10.8 = 127.8. The sixth column then starts at 65 + 5 * 117 = 650 or 65 + 5 * 127.8
    // = 704, which leaves 150 to the right edge in both cases.
    EXPECT_DOUBLE_EQ(MapGateMediator::columnStep(800), 117);
    EXPECT_DOUBLE_EQ(MapGateMediator::columnStep(854), 127.8);
    open(1, 2, 5, 1);
    const double step = MapGateMediator::columnStep(GameConst::STAGE_WIDTH);
    // A locked gate of difficulty 3, an elite copy (no slot), a passed gate.
    board->createNote({gate(31, 3, 0), gate(32, 2, 2), gate(33, 1, 2)});
    // Three gates give two notes. The elite copy takes no slot, so gate 33 moves up to the second
    // column, while the locked gate keeps the first one as a hole.
    ASSERT_EQ(board->notes().size(), 2u);
    EXPECT_FALSE(board->notes()[0]->visible()) << "locked: its slot, invisible";
    EXPECT_EQ(board->notes()[0]->x(), 65);
    EXPECT_DOUBLE_EQ(board->notes()[1]->x(), 65 + step);
    EXPECT_EQ(board->notes()[1]->y(), 60);
    EXPECT_EQ(board->firstNote, board->notes()[0]);
    std::vector<FieldVOPtr> many;
    // Eight gates overflow a row of six: index 6 returns to x 65 and goes down by 130, from y 60
    // to 190.
    for (uint32_t id = 40; id < 48; ++id) many.push_back(gate(id, 1, 2));
    // A new call replaces the earlier notes, so index 0 is now gate 40 and index 3 gate 43.
    // firstNote and fifthNote have to be read again after such a call.
    board->createNote(many);
    EXPECT_EQ(board->notes()[6]->x(), 65);
    EXPECT_EQ(board->notes()[6]->y(), 190) << "the second row";
    EXPECT_EQ(board->fifthNote, board->notes()[4]);
    EXPECT_EQ(board->notes()[3]->number()->text(), "43");
}

// The chart spans the stage without running past it, and every slot of a
// full page puts its gate on land, not in the sea.
TEST_F(GateMap, TheChartFitsTheStageAndEverySlotStandsOnLand) {
    open(1, 2, 5, 1);
    std::vector<FieldVOPtr> page;
    // Ids 40 to 57 make 18 gates, three full rows of six. All are passed gates of difficulty 1, so
    // none is left out of the grid.
    for (uint32_t id = 40; id < 58; ++id) page.push_back(gate(id, 1, 2));
    board->createNote(page);
    ASSERT_EQ(board->notes().size(), 18u);
    auto background = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        dynamic_cast<rt::DisplayObjectContainer*>(board->viewContainer()->getChildByName("boarder").get())
            ->getChildByName("background"));
    ASSERT_TRUE(background);
    auto* chart = dynamic_cast<rt::Bitmap*>(background->getChildByName("chart").get());
    ASSERT_TRUE(chart && chart->bitmapData());
    // Bounds are taken in stage coordinates, so the position and scale of the chart's parents are
    // included in the comparison with the stage size.
    const rt::Rect drawn = chart->getBounds(stage.get());
    EXPECT_GE(drawn.x, 0);
    EXPECT_LE(drawn.right(), stage->stageWidth()) << "the parchment's right edge shows";
    EXPECT_LE(drawn.bottom(), stage->stageHeight());
    const auto& pixels = *chart->bitmapData();
    for (const auto& note : board->notes()) {
        SCOPED_TRACE(note->noteVo()->id);
        // Measured in the chart's own space, so the result can index the bitmap's pixels directly,
        // whatever scale the chart is drawn at.
        const rt::Rect badge = note->getBounds(chart);
        // The sampled point is the middle of the note's width, 40 chart pixels below its top edge.
        const int x = int(badge.x + badge.width / 2), y = int(badge.y + 40);
        // The point must lie inside the bitmap before its pixel is read; a slot off the chart
        // fails here.
        ASSERT_TRUE(x >= 0 && y >= 0 && x < pixels.width() && y < pixels.height());
        const uint32_t ground = pixels.getPixel(x, y);
        // The colour is 0xRRGGBB without alpha, so the shift by 16 leaves red alone. A blue such
        // as 0x3060a0 gives 160 - 48 = 112 and fails the limit of 40; a sand tone such as 0xc0b080
        // gives 128 - 192 = -64 and passes.
        const int blue = int(ground & 0xff), red = int(ground >> 16);
        EXPECT_LT(blue - red, 40) << "a gate in the sea: " << std::hex << ground;
    }
}

TEST_F(GateMap, Gate4GlowsAndOnlyHidesTheMap) {
    open(1, 2, 5, 1);
    auto four = board->getNoteComponentByID(4);
    ASSERT_TRUE(four);
    // Progress 5 alone would make gate 4 a passed gate, state 2; the board shows it as state 1, so
    // gates 4 and 5 both glow on this page.
    EXPECT_EQ(four->noteVo()->state, 1) << "drawn as the current gate";
    EXPECT_TRUE(four->logoVisible());
    EXPECT_TRUE(board->getNoteComponentByID(5)->logoVisible());
    tapAt(*four);
    // No CITY_TO_FIELD_S goes out: the tap leaves the map without asking to enter the gate, and it
    // does not start the click block either.
    EXPECT_EQ(notes->order(), (std::vector<std::string>{"HIDE_UI"}));
    EXPECT_FALSE(board->isStage());
    EXPECT_FALSE(board->clickBlocked());
}

TEST_F(GateMap, ATapEntersOnceASecondAndHonoursTheTapRules) {
    struct Case {
        const char* what;
        int32_t difficulty, state, tries;
        uint32_t mode;
        bool enters;
    };
    // The first row enters with 0 tries, so tries matter for difficulty 3 and not for difficulty
    // 1. The two "current" rows differ only in mode: a gate that is current but not passed cannot
    // be entered in hero mode.
    const std::vector<Case> cases = {
        {"passed", 1, 2, 0, 0, true},
        {"locked", 1, 0, 1, 0, false},
        {"current in hero mode", 1, 1, 1, 1, false},
        {"current", 1, 1, 1, 0, true},
        {"difficulty 3 without tries", 3, 2, 0, 0, false},
        {"difficulty 3 with a try", 3, 2, 1, 0, true},
    };
    open(1, 1, 7, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = gate(50, c.difficulty, c.state);
        g->fightTimes = c.tries;
        g->mode = c.mode;
        // The rule is checked on the bare record, without a tap, so the click block cannot affect
        // the table.
        EXPECT_EQ(NoteComponent::mayEnter(*g), c.enters);
    }
    // Gates 1 and 2 are used because gate 3 has a hero version, and a tap on it opens the mode
    // choice instead of entering.
    auto two = board->getNoteComponentByID(2);
    auto one = board->getNoteComponentByID(1);
    ASSERT_TRUE(one && two);
    tapAt(*two);
    // The request to enter goes out before the map is hidden, and the running task search is
    // stopped last.
    EXPECT_EQ(notes->order(), (std::vector<std::string>{"CITY_TO_FIELD_S", "HIDE_UI", "TASK_SEARCH_FOR_STOP"}));
    EXPECT_EQ(notes->last(PacketConst::CITY_TO_FIELD_S)->id, 2u);
    notes->clear();
    tapAt(*one);
    EXPECT_TRUE(notes->notes.empty()) << "within the second of the block";
    // No time passes between the first two taps, so the second falls within the block. After
    // exactly 1000 ms on the test clock the block is over.
    advance(1000);
    tapAt(*one);
    EXPECT_EQ(notes->last(PacketConst::CITY_TO_FIELD_S)->id, 1u);
}

TEST_F(GateMap, APassedGateWithAHeroVersionOpensTheModeChoice) {
    open(1, 1, 7, 1);
    auto three = board->getNoteComponentByID(3);
    ASSERT_TRUE(three);
    EXPECT_FALSE(three->sweepBtn()->visible()) << "a gate with a hero version has no sweep button here";
    tapAt(*three);
    EXPECT_EQ(notes->count(PacketConst::CITY_TO_FIELD_S), 0u);
    // The tap only asks for the mode panel; the body names the panel and the event that goes with
    // it. Entering the gate is left to the choice made there.
    const auto shown = screens->last(EventConst::SHOW_UI);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->uiConst, &GameConst::MAP_GATE_SELECT_MODE_CONST);
    EXPECT_EQ(shown->event, "MAP_GATE_SELECTED_INFO");
}

TEST_F(GateMap, TheSweepButtonLeavesForTheSweepBoardOrRefuses) {
    // Set before open(), so the opened features are known when the notes and their sweep buttons
    // are drawn.
    guide()->openStr = openString({56});
    open(1, 1, 7, 1);
    auto two = board->getNoteComponentByID(2);
    ASSERT_TRUE(two && two->sweepBtn());
    ASSERT_TRUE(two->sweepBtn()->visible());

    sweep->running = true;
    tapAt(*two->sweepBtn());
    EXPECT_EQ(screens->last(EventConst::SYSTEM_MESSAGE_ADD), ClientText::get(MapGateMediator::TEXT_SWEEP_RUNNING));
    // The button sits inside the note, so a tap that reached the note as well would enter gate 2
    // and log CITY_TO_FIELD_S.
    EXPECT_TRUE(notes->notes.empty()) << "the note does not see the tap";

    // Hero mode of a gate whose hero version is not passed.
    sweep->running = false;
    auto heroic = FieldXmlUtild::createFieldById(3);
    ASSERT_TRUE(heroic);
    heroic->mode = 1;
    heroic->state = 2;
    heroic->hasHero = false;  // drawn with a sweep button, as the mode choice does
    // The component of gate 2 now carries the record of gate 3, and the button is made visible by
    // hand after the change. The taps below therefore act on gate 3 in hero mode.
    two->setNoteVo(heroic);
    two->sweepBtn()->setVisible(true);
    tapAt(*two->sweepBtn());
    EXPECT_EQ(screens->last(EventConst::SYSTEM_MESSAGE_ADD),
              StringTool::replace(ClientText::get(MapGateMediator::TEXT_HERO_NOT_PASSED), "{x}", "诺曼港外围(英雄)"));
    EXPECT_TRUE(notes->notes.empty());
    // The pass is recorded under the hero version's own id, 103, not under 3. With it the same tap
    // is accepted.
    gates->addPassHero(103);
    tapAt(*two->sweepBtn());
    EXPECT_EQ(notes->count(EventConst::OUT_FIELD), 1u) << "no city in this test: it leaves the field first";
    EXPECT_EQ(notes->count(EventConst::REMOVE_ALLBOARD), 1u);
    // Other HIDE_UI notes may be in the log too, so the test looks for the map's name among them
    // and does not compare the whole list.
    const auto hidden = notes->bodies(EventConst::HIDE_UI);
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), "MapGateMediator"), hidden.end());
    EXPECT_EQ(notes->count(PacketConst::CITY_TO_FIELD_S), 0u);
    const auto shown = screens->last(EventConst::SHOW_UI);
    ASSERT_TRUE(shown && shown->param && shown->param->as<std::vector<int32_t>>());
    EXPECT_EQ(shown->uiConst, &GameConst::MOPUP_CONST);
    // The sweep board receives 103, the id of the hero version, although the record on the note is
    // gate 3.
    EXPECT_EQ(*shown->param->as<std::vector<int32_t>>(), (std::vector<int32_t>{1, 103}));
    // Compared as an optional, so the flag has to be set to false explicitly; a body that leaves
    // it unset fails.
    EXPECT_EQ(shown->autoRemove, std::optional<bool>(false));
}

TEST_F(GateMap, ACompletePageClaimsItsRewardOnceAndShowsItsStrip) {
    // The highest area is 2 but the player stands in area 1, so the board starts on page 1. Its
    // gates 1, 2, 3 and 6 are all below maxNote 7, which makes the page complete.
    open(2, 1, 7, 1);
    ASSERT_TRUE(board->achievmentBtn0->visible()) << "page 1 complete, reward not taken";
    EXPECT_FALSE(board->rewardBoard->visible());
    tapAt(*board->achievmentBtn0);
    // The tap only sends the claim, with area and page as two ints. The chest stays until the
    // reply with the same opcode arrives, so hiding it depends on the server's answer.
    EXPECT_EQ(requests(), (std::vector<Sent>{{451, Fields().intv(1).intv(1)}}));
    EXPECT_FALSE(board->rewardBoard->visible());
    reply(451, Fields().intv(1).intv(1));
    EXPECT_FALSE(board->achievmentBtn0->visible()) << "the reply hides the chest";
    EXPECT_EQ(board->rewardCells()[0]->visible(), true);
    EXPECT_EQ(board->rewardCells()[2]->visible(), false) << "page 1 gives two items";
    // A taken reward: a tap on the board hides the strip.
    board->rewardBoard->setVisible(true);
    tapAt(*board->rewardBoard);
    EXPECT_FALSE(board->rewardBoard->visible());
    // requests() hands over what was sent since the last call. The first claim was taken out
    // above, so an empty list means that no second claim followed.
    EXPECT_TRUE(requests().empty());
}

// The page reward strip draws its items: each cell its count and its tip.
TEST_F(GateMap, TheRewardStripDrawsThePageItems) {
    open(2, 1, 7, 1);
    ASSERT_EQ(board->currentArea, 1);
    ASSERT_EQ(board->currentPage, 1);
    struct Cell {
        int32_t itemId;
        const char* count;
    };
    const Cell cells[] = {{110000001, "5"}, {145402401, "100"}};  // the page's row
    for (size_t i = 0; i < std::size(cells); ++i) {
        SCOPED_TRACE(i);
        const auto& cell = board->rewardCells()[i];
        ASSERT_TRUE(cell->itemVo());
        EXPECT_EQ(cell->itemVo()->id, cells[i].itemId);
        ASSERT_TRUE(cell->stackLabel());
        EXPECT_TRUE(cell->stackLabel()->visible());
        EXPECT_EQ(cell->stackLabel()->text(), cells[i].count);
        EXPECT_TRUE(ItemTip::isRegistered(*cell)) << "a finger on the cell shows the item";
    }
    // The picture is loaded asynchronously, so the clock has to run before it can be checked; the
    // count and the tip are there at once.
    advance(500);
    EXPECT_TRUE(board->rewardCells()[0]->picture()) << "the item's picture arrives";

    // Another page redraws the strip; a page without rewards leaves every cell empty.
    ASSERT_TRUE(board->changePage(1, 2));
    EXPECT_EQ(board->rewardCells()[0]->itemVo()->id, 110000002);
    EXPECT_EQ(board->rewardCells()[0]->stackLabel()->text(), "2");
    // Page 2 gives one item, so the second cell, filled by page 1, must be hidden again when the
    // strip is redrawn.
    EXPECT_FALSE(board->rewardCells()[1]->visible());
}

// The tutorial reaches the map's parts by name.
TEST_F(GateMap, TheTutorialFindsThePartsByName) {
    open(1, 2, 5, 1);
    // Page 2 holds just two gates, too few for a fifthNote, so five notes are created here. The
    // table below is filled afterwards because this call sets firstNote and fifthNote anew.
    board->createNote({gate(11, 1, 2), gate(12, 1, 2), gate(13, 1, 2), gate(14, 1, 2), gate(15, 1, 1)});
    const std::pair<const char*, std::shared_ptr<rt::DisplayObject>> parts[] = {
        {"noteContainer", board->noteContainer},
        {"achievmentBtn0", board->achievmentBtn0},
        {"pageCom", board->pageCom},
        {"worldMapBtn", board->worldMapBtn},
        {"closeBtn", board->closeBtn},
        {"firstNote", board->firstNote},
        {"fifthNote", board->fifthNote},
    };
    for (const auto& [name, object] : parts) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(object);
        const auto found = ScreenTargets::find(MapGateMediator::NAME, name, ScreenTargets::Need::Stage);
        EXPECT_EQ(found.miss, ScreenTargets::Miss::None);
        EXPECT_EQ(found.object, object);
    }
    // A dotted name goes from a part to its child, here the next button inside pageCom.
    EXPECT_EQ(ScreenTargets::find(MapGateMediator::NAME, "pageCom.nextBtn").object, board->nextBtn);
}

// The client texts of res/.
class NoteTip : public HudTest {};

TEST_F(NoteTip, TriesRefreshDatesAndJoinWindows) {
    auto copy = std::make_shared<FieldVO>();
    copy->diffcult = 6;
    copy->limited = true;
    copy->monsterNum1 = 7;
    copy->fightTimes = 0;
    // A refresh at midnight has already come on any local day, so each case expects the date of
    // the following day.
    copy->refushTime = {0, 0, 0};
    copy->joinTimeDesc = "08:00-10:00;20:00-21:30";
    // White marks what is available (tries left, a window open now), red what is not.
    const auto white = [](const std::string& s) { return StringTool::getColorStr(s, 0xffffff); };
    const auto red = [](const std::string& s) { return StringTool::getColorStr(s, 0xff0000); };
    // The local time is passed in, so the tip does not depend on the machine's clock or time zone.
    struct Case {
        NoteComponent::LocalTime now;
        std::string refreshDate;
        bool first, second;  // windows shown white
    };
    // The first window shows how the hours bound it: 08:00 and 09:59 are inside, while 07:59 and
    // 10:00 are outside, so the start hour belongs to the window and the end hour does not.
    const std::vector<Case> cases = {
        {{2026, 1, 31, 8, 0, 0}, "2026/2/1", true, false},     // month end
        {{2026, 12, 31, 9, 59, 0}, "2027/1/1", true, false},   // year end
        {{2028, 2, 28, 10, 0, 0}, "2028/2/29", false, false},  // leap day; 10:00 is outside
        {{2026, 6, 15, 20, 45, 0}, "2026/6/16", false, true},  // minutes ignored
        {{2026, 6, 15, 7, 59, 0}, "2026/6/16", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refreshDate);
        const std::string tip = NoteComponent::getTipStr(*copy, c.now);
        EXPECT_NE(tip.find("7\n"), std::string::npos) << "the monster count";
        EXPECT_NE(tip.find(red(ClientText::get(300) + "0" + ClientText::get(318))), std::string::npos)
            << "no tries left: red";
        EXPECT_NE(tip.find(ClientText::get(326)), std::string::npos) << "difficulty 6";
        const auto parts = StringTool::split(c.refreshDate, "/");
        // The date template takes year, month and day as plain numbers without leading zeros, as
        // in 2026/2/1.
        const std::string date = StringTool::replace(
            StringTool::replace(StringTool::replace(ClientText::get(306), "{p0}", parts[0]), "{p1}", parts[1]), "{p2}",
            parts[2]);
        EXPECT_NE(tip.find(ClientText::get(301) + date + "00:00\n"), std::string::npos) << tip;
        // The windows carry today's date while the refresh line carries tomorrow's, so the two
        // must be built separately.
        const std::string todayDate = StringTool::replace(
            StringTool::replace(StringTool::replace(ClientText::get(306), "{p0}", std::to_string(c.now.year)), "{p1}",
                                std::to_string(c.now.month)),
            "{p2}", std::to_string(c.now.day));
        const std::string w1 = todayDate + " 08:00-10:00" + ClientText::get(328);
        const std::string w2 = todayDate + " 20:00-21:30" + ClientText::get(328);
        EXPECT_NE(tip.find(ClientText::get(327) + (c.first ? white(w1) : red(w1)) + "\n"), std::string::npos) << tip;
        // The label stands before the first window only; the second line starts with 17 spaces
        // instead.
        EXPECT_NE(tip.find(std::string(17, ' ') + (c.second ? white(w2) : red(w2)) + "\n"), std::string::npos) << tip;
    }

    // A refresh still ahead today; a gate of difficulty 1 shows no tries.
    copy->refushTime = {23, 30, 0};
    copy->joinTimeDesc.clear();
    copy->fightTimes = 2;
    const std::string ahead = NoteComponent::getTipStr(*copy, {2026, 6, 15, 23, 0, 0});
    EXPECT_NE(ahead.find("23:30"), std::string::npos);
    EXPECT_NE(ahead.find(white(ClientText::get(300) + "2")), std::string::npos);
    // limited stays true and two tries remain, so the missing tries line comes from the difficulty
    // alone.
    copy->diffcult = 1;
    copy->itemDesc = "掉落:步枪";
    const std::string plain = NoteComponent::getTipStr(*copy, {2026, 6, 15, 23, 0, 0});
    EXPECT_EQ(plain.find(ClientText::get(300)), std::string::npos);
    // The item text must be the very end of the tip. Both sizes count bytes, so the comparison
    // works for multi-byte characters too.
    EXPECT_EQ(plain.substr(plain.size() - std::string("掉落:步枪").size()), "掉落:步枪");
}

}  // namespace
}  // namespace hud
