// Task tracing on the real city, field and gate map with a world map that
// only reports whether it shows and records where it was asked to travel:
// the start tests and the gate remapping, each machine step by step on the
// manual clock, stop, pause and restart, and the bounded wait for a gate
// note the map does not draw.
#include <gtest/gtest.h>

#include <utility>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/mapGate/WorldMapTrace.h"
#include "GameMvc/Mediator/task/TaskSearchForMediator.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "ScenesFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "view/newScene/NpcRole.h"
#include "xmlUtils/CityXmlUtild.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/SenceNpcXmlUtild.h"

namespace scenestest {
namespace {

class FakeWorldMap : public rt::Mediator, public WorldMapTrace {
public:
    FakeWorldMap() : rt::Mediator("WorldMapMediator") {}
    bool shown = false;
    std::vector<std::pair<int32_t, int32_t>> entered;
    bool worldMapOnStage() const override { return shown; }
    void enterCity(int32_t area, int32_t cityId) override { entered.emplace_back(area, cityId); }
};

class FakeSweep : public rt::Mediator, public SweepState {
public:
    FakeSweep() : rt::Mediator("MopupBoardMediator") {}
    bool running = false;
    bool isRun() const override { return running; }
};

constexpr int32_t NORMANDY = 101011101, RHINE = 102011101;
constexpr double STEP = TaskSearchForMediator::STEP_MS;

class TaskTrace : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerProxy(store = std::make_shared<TaskProxy>());
        f.registerProxy(autoFight = std::make_shared<AutoFightProxy>());
        f.registerMediator(world = std::make_shared<FakeWorldMap>());
        f.registerMediator(sweep = std::make_shared<FakeSweep>());
        f.registerMediator(tracer = std::make_shared<TaskSearchForMediator>());
        searching = rt::make<rt::MovieClip>();
        auto face = rt::make<rt::Sprite>();
        face->graphics().beginFill(0x40a0ff);
        face->graphics().drawRect(0, 0, 120, 40);
        face->graphics().endFill();
        searching->addChild(face);
        tracer->initView(searching);
        gates->maxArea = 1;
        gates->currentArea = 1;
    }
    void TearDown() override {
        tracer = nullptr;
        ScenesTest::TearDown();
    }
    TaskVOPtr task(int32_t id, int32_t state) {
        auto t = std::make_shared<TaskVO>();
        t->id = id;
        t->type = 1;
        t->state = state;
        t->name = "任务" + std::to_string(id);
        store->addTask(t);
        return t;
    }
    void start(int32_t type, int32_t id, int32_t taskId = 0, int32_t gateType = 0) {
        rt::Facade::getInstance().send(EventConst::TASK_SEARCH_FOR_START, TaskSearchBody{type, id, taskId, gateType});
    }
    // The Normandy city with its NPCs, the commander beside `beside` (an NPC
    // id; 0 far from all of them).
    void normandy(int32_t beside = 0) {
        enterCity();
        city->cityVo = CityXmlUtild::createCityById(NORMANDY);
        for (int32_t id : {1001, 1003}) city->createNpc(SenceNpcXmlUtild::createNpcById(id, NORMANDY));
        if (auto npc = beside ? city->getNpcById(beside) : nullptr)
            city->myRole->setPosition(npc->x() + 2, npc->y() + 70);
        else city->myRole->setPosition(1200, 420);
    }
    std::vector<std::string> notices() const { return recorder->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    static std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }
    // The gate map built and on the stage.
    void showGateMap() {
        gateMap->initUI(rt::createSkin("mapGateSwf", "mapGateSkin"));
        stage->addChild(gateMap->viewComponent());
        ASSERT_TRUE(gateMap->isStage());
    }

    std::shared_ptr<TaskProxy> store;
    std::shared_ptr<AutoFightProxy> autoFight;
    std::shared_ptr<FakeWorldMap> world;
    std::shared_ptr<FakeSweep> sweep;
    std::shared_ptr<TaskSearchForMediator> tracer;
    std::shared_ptr<rt::MovieClip> searching;
};

}  // namespace

// The refusals run in order, each with its notice, and leave a running
// trace as it was.
TEST_F(TaskTrace, RefusedStartsKeepTheRunningTrace) {
    normandy();
    task(100001, 4);
    task(100002, 4);
    start(TaskSearchForMediator::SEARCH_NPC, 1003, 100001);
    ASSERT_TRUE(tracer->isSeach());
    struct Case {
        const char* what;
        std::function<void(bool)> set;
        uint32_t text;
    };
    const std::vector<Case> cases = {
        {"sweep", [&](bool on) { sweep->running = on; }, TaskSearchForMediator::TEXT_SWEEP_RUNS},
        {"auto-fight", [&](bool on) { autoFight->isRun = on; }, TaskSearchForMediator::TEXT_AUTO_FIGHT_RUNS},
        {"lining up on a field",
         [&](bool on) {
             if (on) enterField();
             field->ready = on;
             if (!on) field->clear();
         },
         TaskSearchForMediator::TEXT_FIGHTING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->notes.clear();
        c.set(true);
        // Auto-fight and the sweep are tested first: with both on, the sweep's notice.
        if (c.text != TaskSearchForMediator::TEXT_SWEEP_RUNS) sweep->running = false;
        start(TaskSearchForMediator::SEARCH_NPC, 1001, 100002);
        EXPECT_EQ(notices(), std::vector<std::string>{text(c.text)});
        EXPECT_EQ(tracer->id, 1003);
        EXPECT_TRUE(tracer->isSeach());
        c.set(false);
    }
    recorder->notes.clear();
    sweep->running = autoFight->isRun = true;
    start(TaskSearchForMediator::SEARCH_NPC, 1001, 100002);
    EXPECT_EQ(notices(), std::vector<std::string>{text(TaskSearchForMediator::TEXT_SWEEP_RUNS)});
}

// Gate ids of difficulty 2, 5 and 6 go by their parent, others are capped at
// the highest opened gate (4 here); an id the gate table lacks has none.
TEST_F(TaskTrace, GateIdsAreRemapped) {
    struct Case {
        int32_t gate, maxNote;
        std::optional<int32_t> traced;
    };
    const std::vector<Case> cases = {
        {1, 4, 1},    // difficulty 1, opened
        {5, 4, 4},    // difficulty 1 above the highest opened gate
        {103, 4, 3},  // hero gate, its parent 3 passed: the parent
        {103, 3, 3},  // parent at the highest: the highest
        {103, 2, 2},  // parent not reached: the highest
        {8, 4, 8},    // copy (difficulty 2) of a parent "-1": keeps its id
        {6, 4, 4},    // difficulty 3, parents "2,3" do not matter: capped
        {999, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gate);
        EXPECT_EQ(TaskSearchForMediator::remapGate(c.gate, c.maxNote), c.traced);
    }
}

// A second start for the target traced changes nothing; another target
// restarts at state 0 and lifts a pause; the remapped id is the one compared.
TEST_F(TaskTrace, RestartsAndRepeatedStarts) {
    normandy();
    task(100001, 4);
    gates->maxNote = 4;
    start(TaskSearchForMediator::SEARCH_GATE, 5, 100001);  // traced as gate 4
    ASSERT_EQ(tracer->id, 4);
    const auto timer = tracer->traceStarts();
    start(TaskSearchForMediator::SEARCH_GATE, 4, 100001);
    EXPECT_EQ(tracer->traceStarts(), timer) << "the same target: ignored";
    start(TaskSearchForMediator::SEARCH_GATE, 5, 100001);
    EXPECT_NE(tracer->traceStarts(), timer) << "the body's id before remapping is another";

    rt::Facade::getInstance().send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
    EXPECT_FALSE(searching->visible());
    start(TaskSearchForMediator::SEARCH_NPC, 1003, 100001);
    EXPECT_FALSE(tracer->pause());
    EXPECT_TRUE(searching->visible());
    EXPECT_EQ(tracer->type, TaskSearchForMediator::SEARCH_NPC);
    EXPECT_EQ(tracer->task, store->getTaskById(100001));
}

// Starts the tracer cannot follow: a task the store lacks ends the running
// trace; a gate the gate table lacks is refused and the trace goes on.
TEST_F(TaskTrace, StartsForUnknownTasksAndGates) {
    normandy();
    task(100001, 4);
    start(TaskSearchForMediator::SEARCH_GATE, 999, 0);
    EXPECT_FALSE(tracer->isSeach());
    start(TaskSearchForMediator::SEARCH_GATE, 2, 0);
    ASSERT_TRUE(tracer->isSeach());
    start(TaskSearchForMediator::SEARCH_GATE, 999, 0);
    EXPECT_TRUE(tracer->isSeach());
    EXPECT_EQ(tracer->id, 2);
    start(TaskSearchForMediator::SEARCH_NPC, 1003, 424242);
    EXPECT_FALSE(tracer->isSeach());
    EXPECT_EQ(tracer->type, 0);
    EXPECT_FALSE(searching->visible());
}

// The searching clip: centred at y 150 and playing while a trace runs;
// hidden by a pause (also without a trace) and by the stop; the pause flag
// outlives a stop and the next start clears it.
TEST_F(TaskTrace, TheClipFollowsStopAndPause) {
    EXPECT_FALSE(searching->visible());
    EXPECT_FALSE(searching->mouseEnabled());
    EXPECT_FALSE(searching->mouseChildren());
    normandy();
    task(100001, 4);
    start(TaskSearchForMediator::SEARCH_GATE, 2, 100001);
    EXPECT_TRUE(searching->visible());
    EXPECT_TRUE(searching->isPlaying());
    EXPECT_EQ(searching->x(), 340);  // (800 - 120) >> 1
    EXPECT_EQ(searching->y(), 150);

    auto& f = rt::Facade::getInstance();
    f.send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
    EXPECT_FALSE(searching->visible());
    const int32_t state = tracer->state;
    advance(3 * STEP);
    EXPECT_EQ(tracer->state, state) << "paused steps do nothing";
    EXPECT_TRUE(tracer->isSeach());
    f.send(EventConst::TASK_SEARCH_FOR_STOP);
    EXPECT_FALSE(tracer->isSeach());
    EXPECT_TRUE(tracer->pause());
    f.send(EventConst::TASK_SEARCH_FOR_PAUSE, false);
    EXPECT_FALSE(searching->visible()) << "no trace to show";
    f.send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
    start(TaskSearchForMediator::SEARCH_GATE, 2, 100001);
    EXPECT_FALSE(tracer->pause());
    f.send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
    f.send(EventConst::TASK_SEARCH_FOR_PAUSE, false);
    EXPECT_TRUE(searching->visible());
    EXPECT_TRUE(searching->isPlaying());
    f.send(EventConst::TASK_SEARCH_FOR_STOP);
    EXPECT_FALSE(searching->visible());
    EXPECT_FALSE(searching->isPlaying());
    f.send(EventConst::TASK_SEARCH_FOR_STOP);  // nothing runs: nothing happens
}

// An NPC of the city shown is walked to at once; on arrival the raw task
// state picks the board, the scientist's task its event, and the trace ends.
TEST_F(TaskTrace, TheNpcMachineArrivesAndOpensByTaskState) {
    struct Case {
        int32_t taskId, state;
        const BoardDescriptor* board;  // null: the scientist's event
        const char* hidden;
    };
    const std::vector<Case> cases = {
        {100001, 0, &GameConst::TASK_NPC_BOARD_CONST, "NpcBoardMediator"},
        {100002, 2, &GameConst::TASK_NPC_BOARD_CONST, "NpcBoardMediator"},
        {100003, 1, &GameConst::NPC_BOARD_CONST, "NpcTaskMediator"},
        {100004, 3, &GameConst::NPC_BOARD_CONST, "NpcTaskMediator"},
        {100005, 4, &GameConst::NPC_BOARD_CONST, "NpcTaskMediator"},
        {TaskSearchForMediator::MEET_MORVANE_TASK_ID, 2, nullptr, nullptr},
    };
    normandy(1003);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taskId);
        auto t = task(c.taskId, c.state);
        recorder->notes.clear();
        start(TaskSearchForMediator::SEARCH_NPC, 1003, c.taskId);
        EXPECT_FALSE(tracer->isSeach()) << "arrived at once and ended";
        EXPECT_TRUE(world->entered.empty());
        const auto shown = recorder->bodies(EventConst::SHOW_UI);
        if (!c.board) {
            EXPECT_EQ(recorder->count(EventConst::BEIGIN_MEET_MORVANE_EVENT), 1u);
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].uiConst, c.board);
        EXPECT_EQ(shown[0].autoRemove, std::optional<bool>(false));
        EXPECT_EQ(recorder->bodies(EventConst::HIDE_UI), std::vector<std::string>{c.hidden});
        EXPECT_EQ(recorder->count(EventConst::TASK_SEARCH_FOR_STOP), 1u);
    }
}

// An NPC far off: the walk is asked for at every step until the arrival.
TEST_F(TaskTrace, TheNpcWalkIsAskedForUntilTheArrival) {
    normandy();
    task(100001, 4);
    start(TaskSearchForMediator::SEARCH_NPC, 1003, 100001);
    EXPECT_EQ(tracer->state, 3);
    EXPECT_EQ(city->myRole->state, 1) << "walking";
    for (int i = 0; i < 20 && tracer->isSeach(); ++i) advance(STEP);
    EXPECT_FALSE(tracer->isSeach());
    EXPECT_EQ(recorder->bodies(EventConst::SHOW_UI).back().uiConst, &GameConst::NPC_BOARD_CONST);
}

// An NPC of another city: the world map, then the city of its first listing
// (Rhine, area 2), then the walk once that city shows. With area 2 not
// open the town notice ends the trace.
TEST_F(TaskTrace, TheNpcMachineCrossesTheWorldMap) {
    normandy();
    task(100001, 4);
    gates->maxArea = 2;
    start(TaskSearchForMediator::SEARCH_NPC, 1005, 100001);
    EXPECT_EQ(tracer->state, 6) << "asked for the world map";
    advance(STEP);
    EXPECT_EQ(tracer->state, 6) << "waits for the world map";
    world->shown = true;
    advance(STEP);
    EXPECT_EQ(world->entered, (std::vector<std::pair<int32_t, int32_t>>{{2, RHINE}}));
    EXPECT_EQ(tracer->state, 1);
    advance(2 * STEP);
    EXPECT_EQ(tracer->state, 1) << "Normandy shows: waits for Rhine";
    world->shown = false;
    enterCity();
    city->cityVo = CityXmlUtild::createCityById(RHINE);
    auto npc = city->createNpc(SenceNpcXmlUtild::createNpcById(1005, RHINE));
    city->myRole->setPosition(npc->x() + 2, npc->y() + 70);
    advance(STEP);
    EXPECT_FALSE(tracer->isSeach());

    gates->maxArea = 1;
    world->shown = true;
    normandy();
    recorder->notes.clear();
    start(TaskSearchForMediator::SEARCH_NPC, 1005, 100001);
    advance(STEP);
    EXPECT_EQ(recorder->bodies(EventConst::XML_READ_ERROR_CHAT_ADD),
              std::vector<std::string>{"任务追踪的城镇1005在未开放的地图区域"});
    EXPECT_FALSE(tracer->isSeach());
}

// State 0: a field is left by "OUT_FIELD" (the machine then waits in state
// 1); a gate trace standing on its own gate ends with notice 4502 instead.
TEST_F(TaskTrace, LeavingTheFieldAndStandingOnTheGate) {
    task(100001, 4);
    enterField();
    fieldState->currentField = FieldXmlUtild::createFieldById(3);
    start(TaskSearchForMediator::SEARCH_NPC, 1003, 100001);
    EXPECT_EQ(recorder->count(EventConst::OUT_FIELD), 1u);
    EXPECT_EQ(tracer->state, 1);
    advance(STEP);
    EXPECT_EQ(recorder->count(EventConst::OUT_FIELD), 1u) << "left once";

    recorder->notes.clear();
    start(TaskSearchForMediator::SEARCH_GATE, 3, 0);
    EXPECT_EQ(notices(), std::vector<std::string>{text(TaskSearchForMediator::TEXT_ON_TARGET_GATE)});
    EXPECT_EQ(recorder->count(EventConst::OUT_FIELD), 0u);
    EXPECT_FALSE(tracer->isSeach());
}

// A gate of the current area: the gate map from the city, turned to the
// gate's page, the note marked, the trace ended.
TEST_F(TaskTrace, TheGateMachineOpensTheGateMapAtThePage) {
    normandy();
    gates->maxNote = 4;
    start(TaskSearchForMediator::SEARCH_GATE, 2, 0);
    EXPECT_EQ(tracer->state, 4) << "asked for the gate map";
    EXPECT_TRUE(world->entered.empty());
    advance(STEP);
    EXPECT_TRUE(tracer->isSeach()) << "waits for the gate map";
    showGateMap();
    gateMap->changePage(1, 2);
    advance(STEP);
    EXPECT_EQ(gateMap->currentPage, 1) << "turned to the gate's page";
    auto note = gateMap->getNoteComponentByID(2);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->logoVisible());
    EXPECT_FALSE(tracer->isSeach());
}

// The face change, on a note of the page shown.
TEST_F(TaskTrace, TheGateFaceChangesOnlyWhenAskedFor) {
    normandy();
    gates->maxNote = 4;
    showGateMap();
    gateMap->changePage(1, 1);
    for (const auto& [gateType, mode] : std::vector<std::pair<int32_t, uint32_t>>{{0, 5}, {1, 0}, {2, 1}}) {
        SCOPED_TRACE(gateType);
        auto note = gateMap->getNoteComponentByID(2);
        ASSERT_TRUE(note && note->noteVo());
        ASSERT_EQ(note->noteVo()->state, 2) << "passed";
        note->noteVo()->mode = 5;
        start(TaskSearchForMediator::SEARCH_GATE, 2, 0, gateType);
        EXPECT_FALSE(tracer->isSeach());
        EXPECT_EQ(note->noteVo()->mode, mode);
    }
}

// A gate of another area: the world map first, its area's first city, then
// the gate map from there.
TEST_F(TaskTrace, TheGateMachineCrossesTheWorldMap) {
    normandy();
    gates->maxArea = 2;
    gates->maxNote = 10;
    start(TaskSearchForMediator::SEARCH_GATE, 7, 0);
    EXPECT_EQ(tracer->state, 6);
    world->shown = true;
    advance(STEP);
    EXPECT_EQ(world->entered, (std::vector<std::pair<int32_t, int32_t>>{{2, RHINE}}));
    world->shown = false;
    enterCity();
    city->cityVo = CityXmlUtild::createCityById(RHINE);
    gates->currentArea = 2;
    advance(STEP);
    EXPECT_EQ(tracer->state, 4) << "the gate map asked for from Rhine";
}

// A copy (difficulty 2) keeps its id and has no note on the map: the trace
// looks for a bounded number of steps and then ends, the clip hidden.
TEST_F(TaskTrace, AGateWithoutANoteEndsAfterABoundedWait) {
    normandy();
    gates->maxArea = 2;
    gates->maxNote = 10;
    gates->currentArea = 2;
    start(TaskSearchForMediator::SEARCH_GATE, 8, 0);
    ASSERT_EQ(tracer->id, 8);
    showGateMap();
    const int64_t bound = TaskSearchForMediator::noteWaitSteps.value();
    for (int64_t i = 1; i < bound; ++i) {
        advance(STEP);
        ASSERT_TRUE(tracer->isSeach()) << "step " << i;
    }
    EXPECT_EQ(gateMap->currentArea, 2);
    EXPECT_EQ(gateMap->currentPage, 1);
    advance(STEP);
    EXPECT_FALSE(tracer->isSeach());
    EXPECT_FALSE(searching->visible());
    advance(10 * STEP);
    EXPECT_FALSE(tracer->isSeach());
}

// A board trace opens its link from the city; kind 3 ends at its first step.
TEST_F(TaskTrace, BoardAndRoomKinds) {
    normandy();
    task(100001, 4);
    start(TaskSearchForMediator::SEARCH_BOARD, 12, 100001);
    EXPECT_EQ(recorder->bodies(EventConst::OPEN_SECRETARY_OPENUI_CMD), (std::vector<OpenUiLink>{{int32_t(1), 12}}));
    EXPECT_FALSE(tracer->isSeach());
    start(TaskSearchForMediator::SEARCH_ARMY_TASK_BOARD, 906, 100001);
    EXPECT_FALSE(tracer->isSeach());
    EXPECT_FALSE(searching->visible());
}

}  // namespace scenestest
