// The war bible: the 31 link types (the open test of each, what a tap sends,
// the gate and corps refusals), the board's tabs and rows on the display
// tree (open and closed rows, shared link types, stars, the refresh at each
// showing) and the HUD button by scene.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ActiveScene.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/warbible/WarBibleLinkClickCmd.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/warbible/BibleTabMediators.h"
#include "GameMvc/Mediator/warbible/WarBibleMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/warbible/WarBibleProxy.h"
#include "HudFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

using Cmd = WarBibleLinkClickCmd;
using namespace GameConst;

// Gives both the rule tests and the board tests a start with no corps and no gate passed, and a
// log of the notes that a tap may cause. Tests set the three inputs of the rules, which are the
// open string, the highest gate and the corps, then send a tap and read the log.
class WarBible : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Only the names listed here reach the log. A link type that sends a new note needs its
        // name added, or the checks on order() will not see it.
        heard = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SHOW_UI, EventConst::SYSTEM_MESSAGE_ADD, EventConst::INIT_TASK_BOARD,
                                     PacketConst::PUB_OPEN_PANEL_S, PacketConst::GO_TO_CORPS_BASE_S,
                                     PacketConst::FORTRESS_OPENL_PANEL_S, PacketConst::KILL_ACTION_COPY_LIST_S,
                                     PacketConst::CORPS_BATTLE_SIGNED_LIST_S, PacketConst::CORPS_BATTLE_PEROID_S,
                                     PacketConst::CORPSGATHER_JOIN_S, EventConst::WAR_BIBLE_ITEM_LINK_CLICK},
            "WarBibleHeard");
        rt::Facade::getInstance().registerMediator(heard);
        // Registered only when missing, but emptied each time, so a corps from an earlier test
        // cannot satisfy a level check.
        if (!rt::find<CorpsInfoProxy>()) rt::Facade::getInstance().registerProxy(std::make_shared<CorpsInfoProxy>());
        rt::find<CorpsInfoProxy>()->vo.reset();
        rt::find<MapGateProxy>()->maxNote = 0;
    }
    void TearDown() override {
        // The log goes first, while the facade it was registered with is still set up.
        rt::Facade::getInstance().removeMediator("WarBibleHeard");
        HudTest::TearDown();
    }
    // Replaces the whole open string, so indexes set by an earlier call are closed again.
    void openOnly(const std::set<int>& indexes) { guide()->openStr = openString(indexes); }
    // 90 characters reach past the highest index used here, which is 58.
    void openAll() { guide()->openStr = std::string(90, '1'); }
    // Puts a new corps object in place of the old one. No object at all stands for a player
    // without a corps, which differs from a corps of low level.
    void corps(int level) {
        auto c = std::make_shared<CorpsInfoProxy::Corps>();
        c->level = level;
        rt::find<CorpsInfoProxy>()->vo = c;
    }
    // Sends the note that a row's link would send, without a row. The command is tested alone, so
    // even a closed type can be tapped this way.
    void tap(int32_t type) { send(EventConst::WAR_BIBLE_ITEM_LINK_CLICK, type); }
    std::vector<UIConstWrapper> shown() const { return heard->bodies(EventConst::SHOW_UI); }
    std::vector<std::string> messages() const { return heard->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    // The names heard, without the tap itself.
    std::vector<std::string> order() const {
        // The tap is itself one of the notes heard, so it is left out here; otherwise an ignored
        // tap would still give a list of one.
        std::vector<std::string> out;
        for (const auto& n : heard->order())
            if (n != EventConst::WAR_BIBLE_ITEM_LINK_CLICK.name) out.push_back(n);
        return out;
    }
    // Takes the gate from the game's own config, so the tests follow a changed gate. The key must
    // exist and hold a number, as the value is used without a check.
    static uint32_t gateOf(const char* key) {
        return uint32_t(std::stoul(*GameConfigUtild::getValue("activityOpenTip", key)));
    }
    std::shared_ptr<NoteLog> heard;
};

// One link type: its open test, and what a tap sends once every test passes.
struct LinkCase {
    int32_t type;
    int openIndex;        // -1: always open
    // For type 3 the gate decides whether the row is open. For 12, 26 and 27 the row opens by its
    // index and the gate is tested only at the tap.
    const char* gateKey;  // the open test (type 3) or the tap's gate
    // Null when the tap shows no board and only sends the names in the last field, as for types 9
    // and 13.
    const BoardDescriptor* board;
    // Travels inside the SHOW_UI body and is not sent at the tap, so it is compared with the
    // wrapper and never expected in the log.
    std::string event;  // the board's follow-up
    // Empty means that the wrapper must carry no body at all, which is not the same as tab 0.
    std::optional<int32_t> tab;
    // Empty means that the tap leaves the position unset. Type 5 asks for 0, 0 explicitly, while
    // type 4 sets only y, to 17.
    std::optional<double> x, y;
    std::optional<bool> autoRemove;
    // The order counts: type 28 must give SHOW_UI, then the signed list, then the period request.
    std::vector<std::string> after;  // sent at once, after "SHOW_UI"
};

const std::string TASK_INIT = EventConst::INIT_TASK_BOARD.name;

// Written out by hand instead of being derived from the command's table, so that a wrong entry
// there shows as a difference. Row 4, for example, needs open index 29 and shows the hometown
// board with tab 1, y 17 and autoRemove true. Some types share a target: 6 and 16 expect the same
// result, and so do 5 and 19.
std::vector<LinkCase> linkCases() {
    const std::string ht = EventConst::SET_HOMETOWN_TABBAR_SELECTEDINDEX.name;
    const std::string zippo = EventConst::ZIPPO_TABBAR_SELECTEDINDEX.name;
    const std::string mount = EventConst::MOUNT_TABBAR_SELECTEDINDEX.name;
    const std::string tech = EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX.name;
    const std::string copy = EventConst::COPY_TABBAR_SELECTEDINDEX.name;
    const std::string task = EventConst::OPEN_TASK_BOARD_TAB.name;
    return {
        {1, -1, nullptr, &TASK_BOARD_CONST, task, 0, {}, {}, {}, {TASK_INIT}},
        {2, -1, nullptr, &TASK_BOARD_CONST, task, 1, {}, {}, {}, {TASK_INIT}},
        {3, -1, "killTask", &TASK_BOARD_CONST, task, 2, {}, {}, {}, {TASK_INIT}},
        {4, 29, nullptr, &HOMETOWN_CONST, ht, 1, {}, 17, true, {}},
        {5, -1, nullptr, &MAP_GATE_CONST, "", {}, 0, 0, false, {}},
        {6, 25, nullptr, &ZIPPO_CONST, zippo, 1, {}, {}, true, {}},
        {7, 11, nullptr, &MOUNT_CONST, mount, 1, {}, {}, true, {}},
        {8, 39, nullptr, &MOUNT_CONST, mount, 2, {}, {}, true, {}},
        {9, 24, nullptr, nullptr, "", {}, {}, {}, {}, {PacketConst::PUB_OPEN_PANEL_S.name}},
        {10, 36, nullptr, &JUNK_CONST, PacketConst::JUNK_INIT_S.name, {}, {}, {}, {}, {}},
        {11, 17, nullptr, &CHALLENGE_MAIN_BOARD_CONST, "", {}, {}, {}, true, {}},
        {12, 20, "worldboss", &WORLD_BOSS_CONST, PacketConst::ENTER_WORLDBOSS_FB_S.name, {}, {}, {}, {}, {}},
        {13, -1, nullptr, nullptr, "", {}, {}, {}, {}, {PacketConst::GO_TO_CORPS_BASE_S.name}},
        {14, 23, nullptr, &EQUIPMENT_CONST, EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX.name, 1, {}, {}, true, {}},
        {15, 9, nullptr, &GRENADE_CONST, "", {}, {}, {}, true, {}},
        {16, 25, nullptr, &ZIPPO_CONST, zippo, 1, {}, {}, true, {}},
        {17, 7, nullptr, &TECHNOLOGY_CONST, tech, 0, {}, {}, true, {}},
        {18, 37, nullptr, &TECHNOLOGY_CONST, tech, 1, {}, {}, true, {}},
        {19, -1, nullptr, &MAP_GATE_CONST, "", {}, 0, 0, false, {}},
        {20, -1, nullptr, &COPY_CONST, copy, 0, {}, 9, true, {}},
        {21, -1, nullptr, &COPY_CONST, copy, 1, {}, 9, true, {}},
        {22, 27, nullptr, nullptr, "", {}, {}, {}, {}, {PacketConst::FORTRESS_OPENL_PANEL_S.name}},
        {23, 30, nullptr, nullptr, "", {}, {}, {}, {}, {PacketConst::KILL_ACTION_COPY_LIST_S.name}},
        {24, 24, nullptr, &RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S.name, {}, {}, {}, {}, {}},
        {25, 40, nullptr, &LIFE_ISLAND_MAP_CONST, "", {}, 0, 0, true, {}},
        {26, 33, "battlefield", &BATTLEFIELDM_CONST, PacketConst::BATTLEFIELD_LIST_GET_ALL_S.name, {}, {}, 22, {}, {}},
        {27, 38, "messfight", &MESS_FIGHT_SEARCH_BOARD_CONST, "", {}, {}, {}, {}, {}},
        {28,
         -1,
         nullptr,
         &CORPS_FIGHT_LIST_CONST,
         PacketConst::CORPS_BATTLE_VS_MAP_S.name,
         {},
         {},
         {},
         {},
         {PacketConst::CORPS_BATTLE_SIGNED_LIST_S.name, PacketConst::CORPS_BATTLE_PEROID_S.name}},
        {29, -1, nullptr, nullptr, "", {}, {}, {}, {}, {PacketConst::CORPSGATHER_JOIN_S.name}},
        {30, 26, nullptr, &HOMETOWN_CONST, ht, 2, {}, 17, true, {}},
        {31, 57, nullptr, &EXCHANGE_EXPLOIT_BOARD_CONST, "", {}, {}, {}, {}, {}},
    };
}

TEST_F(WarBible, EveryLinkTypeHasItsOpenTestAndItsTap) {
    const auto cases = linkCases();
    ASSERT_EQ(cases.size(), 31u);
    // Checks the size of the command's own table too, so a type added there without a case here
    // fails.
    ASSERT_EQ(Cmd::linkTable().size(), 31u);
    for (const LinkCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // Open test: nothing open, no gate passed.
        openOnly({});
        // The round before left the gate at 1000000 and the indexes open, so both are closed again
        // before the open test.
        rt::find<MapGateProxy>()->maxNote = 0;
        // Type 3 has no open index either, but it waits for a gate, so -1 alone does not mean
        // always open.
        const bool always = c.openIndex < 0 && !(c.type == 3);
        EXPECT_EQ(WarBibleProxy::isOpen(c.type), always);
        if (c.openIndex >= 0) {
            // Opens this one index and no other, which shows that it is enough and that the type
            // reads no neighbouring bit.
            openOnly({c.openIndex});
            EXPECT_TRUE(WarBibleProxy::isOpen(c.type)) << "open index " << c.openIndex;
        }
        if (c.type == 3) {
            // The test is strict: the highest gate must be above the one asked for, so an equal
            // value still leaves the row closed.
            rt::find<MapGateProxy>()->maxNote = int32_t(gateOf("killTask"));
            EXPECT_FALSE(WarBibleProxy::isOpen(3)) << "the gate itself is not passed yet";
            rt::find<MapGateProxy>()->maxNote = int32_t(gateOf("killTask")) + 1;
            EXPECT_TRUE(WarBibleProxy::isOpen(3));
        }
        // The tap with every test passed.
        openAll();
        // Far above the gates in the config, so that no gate test can refuse the tap.
        rt::find<MapGateProxy>()->maxNote = 1000000;
        // Level 20 has to meet the levels needed by types 24, 28 and 29. If the config asks for
        // more, the check for no messages fails.
        corps(20);
        heard->notes.clear();
        tap(c.type);
        // Type 1 gives SHOW_UI and then the task board's init; type 9 shows no board and gives its
        // packet alone.
        std::vector<std::string> expected;
        if (c.board) expected.push_back(EventConst::SHOW_UI.name);
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        const auto heardNames = order();
        // Messages are taken out here and checked on their own below, so a refusal fails there
        // with its text and does not blur the order.
        std::vector<std::string> sent;
        for (const auto& n : heardNames)
            if (n != EventConst::SYSTEM_MESSAGE_ADD.name) sent.push_back(n);
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(messages().empty());
        // Without a board there is no wrapper to look at, so the round ends here.
        if (!c.board) continue;
        const auto shows = shown();
        ASSERT_FALSE(shows.empty());
        // The command may send only one SHOW_UI, as the order check above has shown, so the front
        // is the one to examine.
        const UIConstWrapper& w = shows.front();
        EXPECT_EQ(w.uiConst, c.board);
        EXPECT_EQ(w.event, c.event);
        // Both directions are tested: a tab that is expected must arrive as an int32_t, and one
        // that is not expected must be absent.
        if (c.tab) {
            ASSERT_TRUE(w.param);
            ASSERT_TRUE(w.param->as<int32_t>());
            EXPECT_EQ(*w.param->as<int32_t>(), *c.tab);
        } else {
            EXPECT_FALSE(w.param) << "a follow-up without a body";
        }
        EXPECT_EQ(w.x, c.x);
        EXPECT_EQ(w.y, c.y);
        EXPECT_EQ(w.autoRemove, c.autoRemove);
    }
    heard->notes.clear();
    // The indexes, the gate and the corps are still set to pass from the last round, so these
    // types fail for want of a table entry and not because something is closed.
    for (int32_t type : {0, 32, -1}) {
        EXPECT_FALSE(WarBibleProxy::isOpen(type));
        tap(type);
    }
    EXPECT_TRUE(order().empty()) << "types outside 1 to 31 do nothing";
}

TEST_F(WarBible, GateTestsRefuseWithTheGateName) {
    openAll();
    const std::string tooEarly = InfoXmlUtild::getClientInfo(Cmd::TEXT_GATE_NOT_PASSED);
    // These three types open by index, so with the full open string only their gate can refuse
    // them.
    for (auto [type, key] : {std::pair{12, "worldboss"}, {26, "battlefield"}, {27, "messfight"}}) {
        SCOPED_TRACE(type);
        const uint32_t gate = gateOf(key);
        // The boundary case: having reached the gate is not enough, it must have been passed.
        rt::find<MapGateProxy>()->maxNote = int32_t(gate);
        heard->notes.clear();
        ASSERT_TRUE(WarBibleProxy::isOpen(type)) << "an open row can still refuse at the tap";
        tap(type);
        EXPECT_TRUE(shown().empty());
        const std::string name = FieldXmlUtild::getNoteNameById(gate);
        // An empty name would let the comparison below pass on a message that names no gate.
        ASSERT_FALSE(name.empty());
        // Comparing the whole list also proves that the refusal is sent once and nothing is added
        // to it.
        EXPECT_EQ(messages(), std::vector<std::string>{StringTool::replace(tooEarly, "{0}", name)});
    }
}

TEST_F(WarBible, CorpsTestsRefuseWithoutCorpsOrBelowTheLevel) {
    openAll();
    const std::string noCorps = InfoXmlUtild::getClientInfo(Cmd::TEXT_NO_CORPS);
    struct Case {
        int32_t type;
        int32_t needed;
        uint32_t refusal;
    };
    // The needed levels come from the config, while the text ids are fixed here. They do not
    // follow the order of the types: 28 uses 23003 and 29 uses 23002.
    for (const Case& c : {Case{24, GameConfigUtild::resourceBattleNeedCropsLevel(), 23001},
                          Case{28, GameConfigUtild::cropsBattleNeedCropsLevel(), 23003},
                          Case{29, GameConfigUtild::junk2NeedCropsLevel(), 23002}}) {
        SCOPED_TRACE(c.type);
        // With a need of at least 2, the level one below it is still a real corps level, so the
        // second refusal is about the level and not about a missing corps.
        ASSERT_GT(c.needed, 1);
        rt::find<CorpsInfoProxy>()->vo.reset();
        heard->notes.clear();
        tap(c.type);
        // Membership is tested before the level: without a corps the general text comes, not the
        // one that names a level.
        EXPECT_EQ(messages(), std::vector<std::string>{noCorps});
        corps(c.needed - 1);
        heard->notes.clear();
        tap(c.type);
        EXPECT_EQ(messages(), std::vector<std::string>{StringTool::replace(InfoXmlUtild::getClientInfo(c.refusal),
                                                                           "{0}", std::to_string(c.needed))});
        EXPECT_EQ(order().size(), 1u) << "nothing but the refusal";
        // The exact level is enough, unlike the gates, where an equal value refuses.
        corps(c.needed);
        heard->notes.clear();
        tap(c.type);
        EXPECT_TRUE(messages().empty());
        EXPECT_FALSE(order().empty());
    }
    // The corps base needs membership only, at any level.
    rt::find<CorpsInfoProxy>()->vo.reset();
    heard->notes.clear();
    tap(13);
    EXPECT_EQ(messages(), std::vector<std::string>{noCorps});
    // Level 1 is below what the three types above need, and still the tap goes through.
    corps(1);
    heard->notes.clear();
    tap(13);
    EXPECT_EQ(order(), std::vector<std::string>{PacketConst::GO_TO_CORPS_BASE_S.name});
}

// ---------------------------------------------------------------- the board

class WarBibleBoard : public WarBible {
protected:
    void SetUp() override {
        WarBible::SetUp();
        // The board's rows are built from this library, so it is registered before a test can open
        // the board.
        rt::registerSkinLibrary(BibleTabMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/warbibleSwf.xml"));
        showHud();
    }
    // Shows the board the way the game does, by note. A failed ASSERT returns from this helper
    // only, so the test that called it goes on.
    void open() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::WAR_BIBLE_CONST));
        // Gives the board a second of frames to reach the stage before it is looked up.
        advance(1000);
        board = rt::find<WarBibleMediator>();
        ASSERT_TRUE(board && board->isStage());
    }
    // Finds the mediator by its registered name, which works for a tab that has not been selected
    // yet; its rows are then simply empty.
    std::shared_ptr<BibleTabMediator> tab(std::size_t i) const {
        return rt::find<BibleTabMediator>(WarBibleMediator::TAB_MEDIATORS[i]);
    }
    std::shared_ptr<WarBibleMediator> board;
};

TEST_F(WarBibleBoard, FirstShowingSelectsTabZeroWithItsTrueStates) {
    openOnly({});
    open();
    EXPECT_EQ(board->selectedTab(), 0);
    auto proxy = rt::find<WarBibleProxy>();
    ASSERT_EQ(proxy->list.size(), 6u);
    auto first = tab(0);
    ASSERT_EQ(first->rows().size(), proxy->list[0].size());
    for (std::size_t i = 0; i < first->rows().size(); ++i) {
        const auto& row = first->rows()[i];
        const BibleItemVO& item = proxy->list[0][i];
        SCOPED_TRACE(item.name);
        // Row i lies i row heights down, so the first is at 0, the second at one height and the
        // third at two.
        EXPECT_EQ(row.clip->y(), double(i) * BibleTabMediator::ROW_HEIGHT);
        EXPECT_EQ(row.clip->x(), BibleTabMediator::ROW_X);
        EXPECT_EQ(row.name->text(), item.name);
        EXPECT_EQ(item.isOpen, WarBibleProxy::isOpen(item.type));
        // Builds the expected text with the same function as the board, so this proves that the
        // right item reached the row. The markup itself is tested in the next test.
        EXPECT_EQ(row.link->htmlText(), BibleTabMediator::linkHtml(item));
        // The stars fill from the left: an item with 3 stars shows numbers 1 to 3 and hides 4 and
        // 5. Numbers start at 1, the array at 0.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(row.stars[std::size_t(k - 1)]->visible(), k <= item.star);
    }
    EXPECT_TRUE(tab(1)->rows().empty()) << "a tab's rows are made at its first selection";
    for (std::size_t i = 1; i < WarBibleMediator::TABS; ++i) EXPECT_FALSE(board->tabView(i)->visible());
    EXPECT_TRUE(board->tabView(0)->visible());
}

TEST_F(WarBibleBoard, OpenRowsLinkAndClosedRowsDoNot) {
    // With the indexes closed and no gate passed, only the types that are always open keep a link,
    // so the first tab offers both kinds of row.
    openOnly({});
    open();
    const auto& rows = tab(0)->rows();
    const auto& items = rt::find<WarBibleProxy>()->list[0];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(items[i].type);
        const std::string html = rows[i].link->htmlText();
        if (items[i].isOpen) {
            EXPECT_NE(html.find("event:" + std::to_string(items[i].type)), std::string::npos);
            // The colour is looked for in open rows only; a closed row is told by its text and by
            // having no event.
            EXPECT_NE(html.find("#00ff00"), std::string::npos);
        } else {
            EXPECT_EQ(html.find("event:"), std::string::npos);
            EXPECT_NE(html.find(InfoXmlUtild::getClientInfo(BibleTabMediator::TEXT_CLOSED)), std::string::npos);
        }
    }
    // A link event of a closed row sends nothing; of an open row, its type.
    heard->notes.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Sent to the field directly, because a closed row has no link that a pointer could hit.
        // This reaches the handler's own check of the open state.
        rt::TextEvent link(rt::TextEvent::LINK, std::to_string(items[i].type));
        rows[i].link->dispatchEvent(link);
    }
    std::vector<int32_t> expected;
    for (const auto& item : items)
        if (item.isOpen) expected.push_back(item.type);
    // The types must come in row order, once each, so a row wired to its neighbour's item would
    // show.
    EXPECT_EQ(heard->bodies(EventConst::WAR_BIBLE_ITEM_LINK_CLICK), expected);
}

TEST_F(WarBibleBoard, StatesChangeAtTheNextShowingAndSharedTypesAgree) {
    openOnly({});
    open();
    auto proxy = rt::find<WarBibleProxy>();
    // A row of type 4 (open index 29) in tab 3 and type 30 (26).
    board->selectTab(3);
    auto t3 = tab(3);
    ASSERT_FALSE(t3->rows().empty());
    // Recorded with the indexes closed, as the base for the change below.
    for (const auto& item : proxy->list[3]) EXPECT_EQ(item.isOpen, WarBibleProxy::isOpen(item.type));
    // Changes only the guide's string. Nothing tells the board, so the items keep the states they
    // had.
    openOnly({29, 26});
    // Going to another tab and back must not recompute the states either; that is left to a new
    // showing of the board.
    board->selectTab(0);
    board->selectTab(3);
    for (const auto& item : proxy->list[3]) {
        if (item.type == 4 || item.type == 30) {
            EXPECT_FALSE(item.isOpen) << "states change at a showing only";
        }
    }
    // Hiding and opening again is the showing at which the states are read anew.
    board->hide();
    open();
    EXPECT_EQ(board->selectedTab(), 3) << "the chosen tab stays";
    for (const auto& item : proxy->list[3]) {
        if (item.type == 4 || item.type == 30) {
            EXPECT_TRUE(item.isOpen);
        }
    }
    // This is the tab mediator from before the hide, so its rows must have been redrawn and not
    // just the items updated.
    EXPECT_EQ(t3->rows()[0].link->htmlText(), BibleTabMediator::linkHtml(proxy->list[3][0]));
    // One type in several rows and tabs: 5 and 19 are separate types, but
    // setOpenState reaches every row of its type.
    proxy->setOpenState(5, false);
    // Type 5 is open by rule at each showing, so a false here can come only from the call above.
    for (const auto& tabRows : proxy->list)
        for (const auto& item : tabRows) {
            if (item.type == 5) {
                EXPECT_FALSE(item.isOpen);
            }
        }
}

TEST_F(WarBibleBoard, TheHudButtonShowsInTheCityWhenItsBitIsSet) {
    auto h = hud();
    ASSERT_TRUE(h->warBibleBtn1);
    // Two conditions are tested in turn: the index without the city, both together, then the city
    // without the index. Only the second may show the button.
    openOnly({58});
    send(EventConst::UPDATE_WAR_BIBLE_BTN_STATE);
    EXPECT_FALSE(h->warBibleBtn1->visible()) << "no city shows";
    enterCity();
    send(EventConst::UPDATE_WAR_BIBLE_BTN_STATE);
    EXPECT_TRUE(h->warBibleBtn1->visible());
    openOnly({});
    // The button is recomputed when this note arrives, so each change of the index is followed by
    // it before the check.
    send(EventConst::UPDATE_WAR_BIBLE_BTN_STATE);
    EXPECT_FALSE(h->warBibleBtn1->visible());
}

}  // namespace
}  // namespace hud
