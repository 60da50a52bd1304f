// The activity-degree task rows: what a row shows by state and open gate,
// and where a tap on each of the 37 task types leads, recorded as the
// notifications it sends, with and without the cross-fire panel on the
// stage, with every test passing and with every test failing.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ActivityPageFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/TaskNavigation.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "NoteRecorder.h"
#include "VO/PlayerVO.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/main/SelfInfoComponent.h"
#include "view/wonderfulActivity/ActiveAwardCells.h"

namespace {

using activitytest::FakeCrossFire;

// These three are the recorded names that expectLead compares and then branches on. The body is
// read separately through a typed constant, and for FLOAT that constant is
// EventConst::SYSTEM_MESSAGE_ADD.
constexpr const char* SHOW = "SHOW_UI";
constexpr const char* ALERT = "SHOW_ALERT";
constexpr const char* FLOAT = "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD";

// The names handed to the recorder. expectLead compares the whole recorded order with a single
// name, so a second notification from this list sent by the same tap fails the row.
// QUIT_FB_OUT_EVENT belongs to no lead and is here only to be noticed that way. A new lead that
// sends another name needs it added.
const std::vector<std::string> RECORDED = {SHOW,
                                           ALERT,
                                           FLOAT,
                                           "CORPS_BATTLE_JOIN_S",
                                           "CORPSGATHER_JOIN_S",
                                           "FORTRESS_OPENL_PANEL_S",
                                           "PUB_OPEN_PANEL_S",
                                           "GO_TO_CORPS_BASE_S",
                                           "QUIT_FB_OUT_EVENT"};

using Param = std::variant<std::monostate, int32_t, std::vector<int32_t>>;

// What one tap sends. `note` is the one notification (empty: none); for
// "SHOW_UI" the board and its wrapper, for a notice its text.
struct Lead {
    int32_t type;
    // True when a tap must first ask while the cross-fire panel is on the stage. expectLead does
    // not read it; the tests compare it or branch on it themselves.
    bool leavesCrossFire;
    std::string note;
    std::string board = {};
    std::string event = {};
    Param param = {};
    // Compared as optionals, so an empty value means the request carries no position, which is
    // different from 0.0. Type 9 wants 0.0 for both, type 1 wants both empty.
    std::optional<double> x = {}, y = {};
    std::optional<bool> autoRemove = {};
    uint32_t text = 0;
};

// Mind the order: y comes before x here, because most placed rows give only y, while Lead holds x
// first. Type 3 passes Y435 as its last argument and so gets y = 22 and an empty x.
Lead board(int32_t type, bool leaves, std::string mediator, std::string event = {}, Param param = {},
           std::optional<bool> autoRemove = {}, std::optional<double> y = {}, std::optional<double> x = {}) {
    return {type, leaves, SHOW, std::move(mediator), std::move(event), std::move(param), x, y, autoRemove, 0};
}
// The members left out take their defaults, so the row expects no board, no position and no text.
Lead request(int32_t type, bool leaves, std::string name) { return {type, leaves, std::move(name)}; }
// The six empty braces fill board, event, param, x, y and autoRemove by position; a member added
// to Lead before text shifts them.
Lead notice(int32_t type, bool leaves, uint32_t text) { return {type, leaves, FLOAT, {}, {}, {}, {}, {}, {}, text}; }
// An empty note makes expectLead demand that nothing was recorded. It serves types without a lead
// (24, 34) and a refusal that stays silent (33).
Lead nothing(int32_t type) { return {type, false, ""}; }

// At the logical stage height of 480: (480 - 435) >> 1, (480 - 461) >> 1,
// (480 - 445) >> 1.
constexpr double Y435 = 22, Y461 = 9, Y445 = 17;

// Every test passing (the world boss and the free-for-all open, a corps,
// exchanges and a stamina purchase left).
const std::vector<Lead>& passingLeads() {
    // Built once at the first call, so the returned reference stays valid through the loops that
    // hold its rows.
    static const std::vector<Lead> leads = {
        board(1, true, "WorldBossMediator", "ENTER_WORLDBOSS_FB_S"),
        board(2, true, "MessFightSearchBoardMediator"),
        board(3, true, "BattlefieldmMediator", "BATTLEFIELD_LIST_GET_ALL_S", {}, {}, Y435),
        board(4, true, "ResourceBattleSignupMediator", "RESOURCEWAR_INIT_S"),
        request(5, true, "CORPS_BATTLE_JOIN_S"),
        request(6, true, "CORPSGATHER_JOIN_S"),
        notice(7, false, 7435),
        board(8, true, "ChallengeBoardMediator", "", {}, false),
        board(9, true, "LifeIslandMapMediator", "", {}, false, 0.0, 0.0),
        board(10, true, "JunkMediator", "JUNK_INIT_S"),
        board(11, false, "TaskBoardMediator", "INIT_TASK_BOARD", std::vector<int32_t>{0, 2}),
        board(12, false, "TaskBoardMediator", "INIT_TASK_BOARD", std::vector<int32_t>{0, 3}),
        board(13, false, "GrenadeMediator", "GRENADE_TABBAR_SELECTEDINDEX", 3, false),
        board(14, true, "CopyMediator", "COPY_TABBAR_SELECTEDINDEX", 1, false, Y461),
        board(15, true, "CopyMediator", "COPY_TABBAR_SELECTEDINDEX", 0, false, Y461),
        notice(16, false, 7437),
        board(17, false, "GeneralHometownMediator", "SET_HOMETOWN_TABBAR_SELECTEDINDEX", 1, false, Y445),
        board(18, false, "EquipmentMediator", "EQUIPMENT_TABBAR_SELECTEDINDEX", 1, false),
        board(19, false, "GeneralHometownMediator", "SET_HOMETOWN_TABBAR_SELECTEDINDEX", 2, false, Y445),
        board(20, false, "TechnologyMediator", "TECHNOLOGY_TABBAR_SELECTEDINDEX", 1, false),
        board(21, false, "TechnologyMediator", "TECHNOLOGY_TABBAR_SELECTEDINDEX", 0, false),
        board(22, false, "ZippoMediator", "ZIPPO_TABBAR_SELECTEDINDEX", 2, false),
        {23, false, ALERT},  // the stamina confirmation
        nothing(24),
        notice(25, false, 7438),
        board(26, true, "ChallengeBoardMediator", "", {}, false),
        board(27, false, "TaskBoardMediator", "INIT_TASK_BOARD", std::vector<int32_t>{0, 3}),
        board(28, true, "JunkMediator", "JUNK_INIT_S"),
        board(29, false, "EquipmentMediator", "EQUIPMENT_TABBAR_SELECTEDINDEX", 2, false),
        request(30, true, "FORTRESS_OPENL_PANEL_S"),
        request(31, false, "PUB_OPEN_PANEL_S"),
        request(32, true, "GO_TO_CORPS_BASE_S"),
        board(33, false, "ExchangeExploitBoardMediator"),
        nothing(34),
        board(35, false, "TaskBoardMediator", "INIT_TASK_BOARD", std::vector<int32_t>{0, 2}),
        board(36, true, "KillActionMediator", "", {}, false),
        request(37, true, "GO_TO_CORPS_BASE_S"),
    };
    return leads;
}

// Records what a tap sends while the stage height is pinned. Tests set the conditions with
// allOpen, put a fake cross-fire panel on the stage with showCrossFire if they need one, clear the
// recorder, call go and compare through expectLead.
class TaskNavigation : public activitytest::ActivityPageTest {
protected:
    void SetUp() override {
        ActivityPageTest::SetUp();
        notes = std::make_shared<testsupport::NoteRecorder>(RECORDED, "TaskNavigationNotes");
        rt::Facade::getInstance().registerMediator(notes);
        // STAGE_HEIGHT is a global shared by all tests in the process, so its value is kept here
        // for TearDown to put back.
        stageHeight = GameConst::STAGE_HEIGHT;
        // The y values in the table are worked out for this height; with another one the rows for
        // types 3, 14, 15, 17 and 19 would not match.
        GameConst::STAGE_HEIGHT = 480;
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("TaskNavigationNotes");
        // Takes away the fake of showCrossFire, whose name it shares with the registered panel,
        // before the base fixture is torn down.
        rt::Facade::getInstance().removeMediator("CrossFireMediator");
        GameConst::STAGE_HEIGHT = stageHeight;
        ActivityPageTest::TearDown();
    }
    // Sets every condition the leads test to pass or to fail in one go. The ASSERTs in here end
    // only this helper, not the test that called it, though the test is still marked failed.
    void allOpen(bool open) {
        auto boss = rt::find<FBWorldBossProxy>();
        auto messFight = rt::find<MessFightSearchProxy>();
        auto corps = rt::find<CorpsInfoProxy>();
        auto exchange = rt::find<ExchangeExploitBoardMediator>();
        auto hud = rt::find<MainUIMediator>();
        ASSERT_TRUE(boss && messFight && corps && exchange && hud && hud->selfInfoComponent);
        boss->worldBossBtnEnabled = open;
        messFight->isOpen = open;
        // No corps is expressed as a null vo; an empty Corps object is enough to count as having
        // one.
        corps->vo = open ? std::make_shared<CorpsInfoProxy::Corps>() : nullptr;
        exchange->lastCount.fill(open ? 2 : 0);
        // Checks the setup itself: if the filled counts stopped giving the wanted total, the type
        // 33 row would fail for a reason that is hard to find.
        ASSERT_EQ(exchange->totalCount() > 0, open);
        auto player = std::make_shared<PlayerVO>();
        // The purchases left follow from the level here: 3 leaves at least one, 0 leaves none,
        // which the ASSERT below confirms before type 23 relies on it.
        player->vipLevel = open ? 3 : 0;
        hud->selfInfoComponent->setData(player);
        ASSERT_EQ(SelfInfoComponent::purchasesLeft(*player) > 0, open);
    }
    // Each call gives a new fake, so its closed count starts afresh for every row of a loop.
    std::shared_ptr<FakeCrossFire> showCrossFire() {
        auto crossFire = std::make_shared<FakeCrossFire>("CrossFireMediator");
        crossFire->initUI(rt::make<rt::Sprite>());
        rt::Facade::getInstance().removeMediator("CrossFireMediator");  // the registered panel makes way
        rt::Facade::getInstance().registerMediator(crossFire);
        // Registering alone is not enough: isStage turns false once this view leaves the stage,
        // and the question is meant for a panel that is shown.
        stage->addChild(crossFire->viewComponent());
        return crossFire;
    }
    // The tapped row's one notification against the table's.
    void expectLead(const Lead& lead) {
        // Compares the recorder with one row of a table. The caller must clear the recorder before
        // the tap, because everything recorded since then counts.
        if (lead.note.empty()) {
            EXPECT_EQ(notes->order(), std::vector<std::string>{});
            return;
        }
        // An ASSERT, since front() on the next line needs exactly this one entry to exist.
        ASSERT_EQ(notes->order(), std::vector<std::string>{lead.note});
        const rt::Notification& sent = notes->notes.front();
        if (lead.note == FLOAT) {
            const auto* text = sent.body(EventConst::SYSTEM_MESSAGE_ADD);
            ASSERT_TRUE(text);
            // Looked up by id on both sides, so a change of wording in the text table does not
            // break the test.
            EXPECT_EQ(*text, ClientText::get(lead.text));
        } else if (lead.note == ALERT) {
            const auto* ask = sent.body(EventConst::SHOW_ALERT);
            ASSERT_TRUE(ask);
            // Type 23 and the cross-fire question both arrive as SHOW_ALERT, so only the id tells
            // them apart.
            EXPECT_NE(ask->id, 22308u) << "the stamina confirmation, not the cross-fire question";
        } else if (lead.note == SHOW) {
            const auto* show = sent.body(EventConst::SHOW_UI);
            ASSERT_TRUE(show && show->uiConst);
            EXPECT_EQ(show->uiConst->mediatorName, lead.board);
            EXPECT_EQ(show->event, lead.event);
            EXPECT_EQ(show->x, lead.x);
            EXPECT_EQ(show->y, lead.y);
            EXPECT_EQ(show->autoRemove, lead.autoRemove);
            if (std::holds_alternative<std::monostate>(lead.param)) {
                EXPECT_FALSE(show->param) << "the follow-up goes without a body";
            } else {
                ASSERT_TRUE(show->param);
                if (const auto* tab = std::get_if<int32_t>(&lead.param)) {
                    // The type is asserted before the value is read: a body of another type yields
                    // nothing to dereference.
                    ASSERT_TRUE(show->param->as<int32_t>());
                    EXPECT_EQ(*show->param->as<int32_t>(), *tab);
                } else {
                    ASSERT_TRUE(show->param->as<std::vector<int32_t>>());
                    EXPECT_EQ(*show->param->as<std::vector<int32_t>>(), std::get<std::vector<int32_t>>(lead.param));
                }
            }
        }
    }
    std::shared_ptr<testsupport::NoteRecorder> notes;
    uint32_t stageHeight = 0;
};

TEST_F(TaskNavigation, EachTypeLeadsWhereItsRowSays) {
    allOpen(true);
    // A type added to the navigation without a row in the table fails here instead of going
    // untested.
    ASSERT_EQ(task_navigation::leads().size(), passingLeads().size());
    for (const Lead& lead : passingLeads()) {
        SCOPED_TRACE("type " + std::to_string(lead.type));
        notes->clear();
        task_navigation::go(lead.type);
        expectLead(lead);
        ASSERT_TRUE(task_navigation::lead(lead.type));
        // No panel is shown in this test, so the marked types send their lead at once and the flag
        // has to be compared directly.
        EXPECT_EQ(task_navigation::lead(lead.type)->leavesCrossFire, lead.leavesCrossFire);
    }
    // The values just outside 1 to 37 and some farther off: they have no lead and must send
    // nothing.
    for (int32_t type : {-1, 0, 38, 1000}) {
        notes->clear();
        task_navigation::go(type);
        EXPECT_TRUE(notes->notes.empty()) << "type " << type;
        EXPECT_FALSE(task_navigation::lead(type));
    }
}

TEST_F(TaskNavigation, AFailedTestFloatsItsRefusalOrNothingAndSendsNothing) {
    allOpen(false);
    // Only the outcome is compared, so the true and false flags in these rows have no effect.
    // Types 32 and 37 share the text for having no corps.
    const std::vector<Lead> refused = {
        notice(1, true, 7434),  notice(2, true, 7440),  notice(23, false, 7436),
        notice(32, true, 7427), notice(37, true, 7427), nothing(33),
    };
    for (const Lead& lead : refused) {
        SCOPED_TRACE("type " + std::to_string(lead.type));
        notes->clear();
        task_navigation::go(lead.type);
        expectLead(lead);
    }
}

TEST_F(TaskNavigation, WithCrossFireShownTheMarkedTypesAskFirstAndLeaveOnYes) {
    allOpen(true);
    for (const Lead& lead : passingLeads()) {
        SCOPED_TRACE("type " + std::to_string(lead.type));
        auto crossFire = showCrossFire();
        notes->clear();
        task_navigation::go(lead.type);
        // An unmarked type goes straight to its lead and leaves the panel open, even while it is
        // shown.
        if (!lead.leavesCrossFire) {
            expectLead(lead);
            EXPECT_EQ(crossFire->closed, 0);
            continue;
        }
        ASSERT_EQ(notes->order(), std::vector<std::string>{ALERT});
        const AlertOptions* ask = notes->notes.front().body(EventConst::SHOW_ALERT);
        ASSERT_TRUE(ask && ask->yesFun);
        EXPECT_EQ(ask->id, 22308u);
        EXPECT_TRUE(ask->isMask && ask->hasNoBtn);
        EXPECT_FALSE(ask->noFun) << "no leaves everything as it is";
        EXPECT_EQ(crossFire->closed, 0);
        // Copied before the clear, because ask points into the recorded notification, which the
        // clear drops.
        const auto yes = ask->yesFun;
        notes->clear();
        yes();
        EXPECT_EQ(crossFire->closed, 1);
        EXPECT_TRUE(crossFire->leftRoom) << "a dungeon room is left with the event";
        expectLead(lead);
    }
}

TEST_F(TaskNavigation, TheTestIsMadeAfterLeavingCrossFire) {
    allOpen(true);
    auto crossFire = showCrossFire();
    task_navigation::go(1);
    const AlertOptions* ask = notes->notes.front().body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask && ask->yesFun);
    const auto yes = ask->yesFun;
    // Type 1 passed when tapped and fails when yes is pressed. The refusal floats, yet the panel
    // has been left by then, so closed is 1 all the same.
    rt::find<FBWorldBossProxy>()->worldBossBtnEnabled = false;  // closes while the question shows
    notes->clear();
    yes();
    expectLead(notice(1, true, 7434));
    EXPECT_EQ(crossFire->closed, 1);

    // A panel closed meanwhile is not left twice.
    crossFire = showCrossFire();
    notes->clear();
    task_navigation::go(30);
    ask = notes->notes.front().body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask && ask->yesFun);
    const auto later = ask->yesFun;
    // With the panel off the stage, yes skips the leaving, so closed stays 0, but the lead still
    // goes out.
    stage->removeChild(crossFire->viewComponent());
    ASSERT_FALSE(crossFire->isStage());
    notes->clear();
    later();
    EXPECT_EQ(crossFire->closed, 0);
    expectLead(request(30, true, "FORTRESS_OPENL_PANEL_S"));
}

// ---- the row

ActiveTaskVoPtr task(int32_t type, int32_t cur, int32_t max, bool open) {
    auto t = std::make_shared<ActiveTaskVo>();
    t->type = type;
    // The angle brackets are there to prove that the row escapes the name before putting it into
    // its markup.
    t->name = "N<1>";
    t->tip = "T";
    // The row shows this times the current count, so 3 of 5 reads 15.
    t->awardActive = 5;
    t->maxCount = max;
    t->setCurCount(cur);
    t->isOpen = open;
    return t;
}

// A part that is absent or no text field gives a marker string, so the comparison fails with a
// readable message instead of a crash.
std::string html(const ActiveTaskChildCell& row, const char* name) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(row.part(name));
    return field ? field->htmlText() : "<missing>";
}

TEST_F(TaskNavigation, ARowShowsItsStateAndTakesTapsOnlyOpenAndNotDone) {
    struct Case {
        int32_t cur, max;
        bool open;
        std::string colour;
        bool closedText, stamp, join;
    };
    // The colour follows the count alone: gold once cur reaches max, grey at 0, green between. A
    // closed row keeps its colour but shows the closed text and no stamp, even at 5/5. 0/0 counts
    // as done.
    const std::vector<Case> cases = {
        {3, 5, true, "#00ff00", false, false, true},  {0, 5, true, "#9c9c9c", false, false, true},
        {5, 5, true, "#ffd100", false, true, false},  {3, 5, false, "#00ff00", true, false, false},
        {5, 5, false, "#ffd100", true, false, false}, {0, 0, true, "#ffd100", false, true, false},
    };
    auto row = rt::make<ActiveTaskChildCell>();
    stage->addChild(row);
    int taps = 0;
    rt::ListenerScope heard;
    heard.listen(*row, ActiveTaskTapEvent::TAP, [&](rt::Event&) { ++taps; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cur) + "/" + std::to_string(c.max) + (c.open ? " open" : " closed"));
        row->setData(task(8, c.cur, c.max, c.open));
        const std::string font = "<font color='" + c.colour + "'>";
        EXPECT_EQ(html(*row, "nameText"), font + "N&lt;1&gt;</font>") << "the name escaped";
        EXPECT_EQ(html(*row, "stateText"), font + std::to_string(c.cur) + "/" + std::to_string(c.max) + "</font>");
        EXPECT_EQ(html(*row, "descText"), font + "T</font>");
        EXPECT_EQ(html(*row, "activeText"), font + std::to_string(5 * c.cur) + "</font>");
        EXPECT_EQ(row->part("noOpenText")->visible(), c.closedText);
        EXPECT_EQ(row->part("completeSp")->visible(), c.stamp);
        EXPECT_EQ(row->part("joinText")->visible(), c.join);
        EXPECT_EQ(row->buttonMode(), c.join);
        taps = 0;
        notes->clear();
        tapAt(*row);
        EXPECT_EQ(taps, c.join ? 1 : 0);
    }
    // Read after the last case, 0/0 and open, where both fields are hidden: the texts are set
    // whatever the visibility.
    EXPECT_EQ(html(*row, "noOpenText"), ClientText::get(7432));
    EXPECT_NE(html(*row, "joinText").find(ClientText::get(7433)), std::string::npos);
    row->setData(nullptr);
    taps = 0;
    // Calls the handler directly, so the row itself must ignore a tap when it holds no task.
    row->tap();
    EXPECT_EQ(taps, 0) << "no task";
}

}  // namespace
