// The task store: filing and removal by the state at the time, the task
// order, the tracker's choice, the display values of tasks and targets;
// then the NPC marks, the automatic task check and finish-now.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/task/TaskAutoCheckCmd.h"
#include "GameMvc/Command/task/UpdataNpcTaskStateCmd.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "HudFixture.h"
#include "TraceCapture.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/core/Settings.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// A bare task: levels, gates, NPCs and targets keep their defaults unless a test sets them. The
// name is a fixed prefix plus the id, and the display test compares against it literally.
TaskVOPtr task(int32_t id, int32_t type, int32_t state, int32_t order = 0) {
    auto t = std::make_shared<TaskVO>();
    t->id = id;
    t->name = "任务" + std::to_string(id);
    t->type = type;
    t->state = state;
    t->order = order;
    return t;
}

// With the default searchType of 0 the target cannot be traced, so neither the automatic check nor
// a link has a place to go.
TaskTargetVOPtr target(int32_t kind, int32_t count, int32_t max, int32_t searchType = 0, int32_t searchId = 0) {
    auto t = std::make_shared<TaskTargetVO>();
    t->type = kind;
    t->count = count;
    t->maxCount = max;
    t->searchType = searchType;
    t->searchId = searchId;
    return t;
}

// Keeps the order of the list, so comparing ids checks the sorting as well as the contents.
std::vector<int32_t> ids(const std::vector<TaskVOPtr>& list) {
    std::vector<int32_t> out;
    for (const auto& t : list) out.push_back(t->id);
    return out;
}

// Fixture with a store that tests fill directly, without packets. The player has level 10 and map
// gate 5, so a task with nLevel 99 or nGate 9 is out of reach while the defaults pass.
class TaskStore : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        store = rt::find<TaskProxy>();
        ASSERT_TRUE(store);
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).lv = 10;
        rt::find<MapGateProxy>()->maxNote = 5;
    }
    // A reference to the store's own list, so it shows later changes. The type must have a list,
    // since a null from typeList would be dereferenced; that holds for offered() too.
    const std::vector<TaskVOPtr>& accepted(int32_t type) { return *TaskProxy::typeList(store->y_taskTypes(), type); }
    const std::vector<TaskVOPtr>& offered(int32_t type) { return *TaskProxy::typeList(store->m_taskTypes(), type); }
    std::shared_ptr<TaskProxy> store;
};

}  // namespace

TEST_F(TaskStore, ATaskIsFiledByItsStateAtFilingAndOrderedByOrderLargestFirst) {
    // State 0 alone files a task as offered; -1 and 4 both go to the accepted list. The store
    // itself puts the newest first and ignores the order value, which counts within the type
    // lists.
    store->addTask(task(1, 1, -1));
    store->addTask(task(2, 1, 0));
    store->addTask(task(3, 1, 4, 5));
    store->addTask(task(4, 1, 4));
    store->addTask(task(5, 9, 4));  // no list for type 9
    EXPECT_EQ(ids(store->tasks()), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(ids(accepted(1)), (std::vector<int32_t>{3, 4, 1})) << "order 5 first; equals newest first";
    EXPECT_EQ(ids(offered(1)), (std::vector<int32_t>{2}));
    EXPECT_EQ(TaskProxy::typeList(store->y_taskTypes(), 9), nullptr);
    // Type 9 has no list to take the task from, and the removal from the store must work all the
    // same.
    store->removeTaskById(5);
    EXPECT_EQ(store->tasks().size(), 4u);
}

TEST_F(TaskStore, RemovalLooksInTheListTheStateNamesNow) {
    auto moved = task(1, 1, 0);
    store->addTask(moved);
    // Changing the state by hand does not refile the task. Removal then searches the accepted
    // list, finds nothing there and leaves the entry in the offered list, although the store has
    // let go of it. Move a task between lists before relying on removal.
    moved->state = 4;  // an update without an acceptance reply
    EXPECT_EQ(ids(offered(1)), std::vector<int32_t>{1}) << "it stays offered";
    store->removeTask(moved);
    EXPECT_TRUE(store->tasks().empty());
    EXPECT_EQ(ids(offered(1)), std::vector<int32_t>{1}) << "looked for in the accepted list";

    // Ids may occur twice. Lookup and removal by id both take the newest, so one removal brings
    // the older task back into view.
    auto older = task(7, 5, 4), newer = task(7, 5, 4);
    store->addTask(older);
    store->addTask(newer);
    EXPECT_EQ(store->getTaskById(7), newer);
    store->removeTaskById(7);
    EXPECT_EQ(store->getTaskById(7), older);

    // Task 7 is accepted and goes from the store and its list; task 8 is offered, and its list
    // entry remains.
    store->addTask(task(8, 5, 0));
    store->deleteArmyTask();
    EXPECT_EQ(store->getTaskById(7), nullptr);
    EXPECT_TRUE(accepted(5).empty());
    EXPECT_EQ(ids(offered(5)), std::vector<int32_t>{8}) << "the offered corps list is left";

    store->addTask(task(9, 2, 0));
    store->addTask(task(10, 2, 4));
    // Removing by state 0 clears task 9 from the store and from the offered list of its type, and
    // spares task 10 in state 4.
    store->removeTaskByState(0);
    EXPECT_EQ(ids(store->tasks()), std::vector<int32_t>{10});
    EXPECT_TRUE(offered(2).empty());
}

TEST_F(TaskStore, SortNumAddsItsTermsAndTheDictionaryGathersEveryList) {
    // Different type and state can add up to the same value, as the two results of 160 show, so
    // sortNum alone does not tell tasks apart.
    auto corps = task(1, 5, 2), main = task(2, 1, 0), fresh = task(3, 1, 1);
    fresh->type2 = 3;
    EXPECT_EQ(corps->sortNum(), 160);
    EXPECT_EQ(main->sortNum(), 160);
    EXPECT_EQ(fresh->sortNum(), 291);
    store->addTask(fresh);
    store->addTask(corps);
    store->addTask(task(4, 2, 3));
    // The states 1, 2 and 3 all count as accepted, so three types are gathered here. The tasks
    // were filed as 3, 1, 4 but come back as 1, 3, 4.
    EXPECT_EQ(ids(TaskProxy::getTasksByDictionary(store->y_taskTypes())), (std::vector<int32_t>{1, 3, 4}));
}

TEST_F(TaskStore, TheTrackerChoiceTakesTheFirstStepThatYieldsATask) {
    struct Case {
        const char* what;
        std::vector<TaskVOPtr> filed;  // oldest first
        int32_t chosen;                // 0: none
    };
    // Changes the task it is given and hands the same pointer back, so it can wrap a task inside
    // the table.
    auto high = [](TaskVOPtr t) {
        t->nLevel = 99;
        return t;
    };
    auto farGate = [](TaskVOPtr t) {
        t->nGate = 9;
        return t;
    };
    // Because the newest task comes first in its list, the last one named is the first one looked
    // at. In step 3 the skipped task is filed last, and in step 4 so is the one with gate 9, so
    // both are really met and passed over. In step 2 task 1 meets its level, which opens the step,
    // yet task 2 at the head of the list is returned.
    const std::vector<Case> cases = {
        {"1: a complete type-2 task", {task(1, 1, 4), task(2, 2, 2)}, 2},
        {"2: the first accepted main task although it is too high", {task(1, 1, 4), high(task(2, 1, 4))}, 2},
        {"2 fails: no accepted main task meets its level", {high(task(1, 1, 4)), task(3, 2, 4)}, 3},
        {"3: the scientist's task is passed over", {task(4, 2, 4), task(TaskProxy::MEET_MORVANE_TASK_ID, 2, 4)}, 4},
        {"4: an offered main task whose gate is met", {task(5, 1, 0), farGate(task(6, 1, 0))}, 5},
        {"5: the newest task when a type-2 task is offered", {task(7, 2, 0), task(8, 6, 4)}, 8},
        {"6: the first offered main task", {high(task(9, 1, 0))}, 9},
        {"7: nothing", {task(10, 5, 4)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Iterates over a copy, since removeTask changes the vector that tasks() refers to. The
        // states have not changed since filing, so the type lists are emptied as well.
        for (const auto& t : std::vector<TaskVOPtr>(store->tasks())) store->removeTask(t);
        for (const auto& t : c.filed) store->addTask(t);
        auto chosen = store->getRightTopGetGuideTaskVo();
        EXPECT_EQ(chosen ? chosen->id : 0, c.chosen);
    }
}

TEST_F(TaskStore, DisplayValuesOfTasksAndTargets) {
    auto t = task(1, 5, 2);
    t->typeStr = "军团";
    t->setQuality(3);
    const std::string blue = "<font color='#" + qualityColourText(3) + "'>任务1</font>";
    EXPECT_EQ(t->colorName(), blue);
    EXPECT_EQ(t->title(), "<font color='#e77f0e'>[军团]</font>" + blue + "<font color='#2fba18'>(" +
                              InfoXmlUtild::getClientInfo(457) + ")</font>");
    // Values on both sides of the coloured range fall back to the plain name without a font tag.
    for (int32_t q : {0, 7, -1}) {
        t->setQuality(q);
        EXPECT_EQ(t->colorName(), "任务1") << q;
    }
    auto loop = task(2, 1, 4);
    loop->typeStr = "日常";
    loop->curLoop = 2, loop->maxLoop = 10;
    EXPECT_EQ(loop->title(), "<font color='#e77f0e'>[日常]</font>任务2<font color='#00dde5'>(2/10)</font>");
    // With maxLoop 0 the task counts as not looping and the text is empty, even though curLoop is
    // still 2.
    loop->maxLoop = 0;
    EXPECT_EQ(loop->loopStr(), "");
    loop->startNpc = 1003;
    EXPECT_EQ(loop->startNpcName(), "情报官");
    EXPECT_EQ(loop->endNpcName(), "") << "no end NPC";

    const std::string done = "(" + InfoXmlUtild::getClientInfo(471) + ")";
    const std::string notDone = "(" + InfoXmlUtild::getClientInfo(472) + ")";
    struct Case {
        int32_t kind, count, max;
        std::string mark;  // after the grey text
    };
    // Kinds 8 and 28 show a done or not done text, 6 and 24 show no mark even at 3 of 3, and 3 and
    // 25 show the numbers. The mark is red while the count is short, as with 1/3, and green once
    // it reaches the maximum, as with 3/3.
    const std::vector<Case> cases = {
        {8, 1, 1, "<font color='#25c206'>" + done + "</font>"},
        {28, 0, 1, "<font color='#f20707'>" + notDone + "</font>"},
        {6, 0, 3, ""},
        {24, 3, 3, ""},
        {3, 1, 3, "<font color='#f20707'>(1/3)</font>"},
        {25, 3, 3, "<font color='#25c206'>(3/3)</font>"},
    };
    for (const auto& c : cases) {
        auto g = target(c.kind, c.count, c.max);
        g->name = "目标";
        EXPECT_EQ(g->targetStr(), "<font color='#c2c2c2'>目标</font>" + c.mark) << c.kind;
    }
    // The link carries searchType, searchId and taskId joined by "and", here 1, 1001 and 100001,
    // followed by a 0. Whoever reads the event has to split it in that order.
    auto traced = target(3, 0, 1, 1, 1001);
    traced->name = "对话";
    traced->taskId = 100001;
    EXPECT_NE(traced->targetStr1().find("<a href='event:1and1001and100001and0'><u>对话</u></a>"), std::string::npos);
    // This target has no searchType; its link comes from the task id instead and disappears once
    // the count reaches the maximum.
    auto bookmark = target(28, 0, 1);
    bookmark->name = "收藏";
    bookmark->taskId = TaskProxy::COLLECT_GAME_TASK_ID;
    EXPECT_NE(bookmark->targetStr1().find("event:collectand160100000"), std::string::npos);
    bookmark->count = 1;
    EXPECT_EQ(bookmark->targetStr1(), bookmark->targetStr()) << "finished: plain, with the green mark";
}

TEST_F(TaskStore, AFullStoreDropsTheTaskWithOneLine) {
    // The limit is read from the settings, so 2 makes the third task the first to be refused. The
    // settings are shared through a global getter, which is why the key is set again before the
    // test ends.
    rt::Settings::get().set(TaskProxy::maxTasks.key(), "2");
    testsupport::TraceCapture lines;
    EXPECT_TRUE(store->addTask(task(1, 1, 4)));
    EXPECT_TRUE(store->addTask(task(2, 1, 4)));
    EXPECT_FALSE(store->addTask(task(3, 1, 4)));
    EXPECT_FALSE(store->addTask(task(4, 1, 4)));
    rt::Settings::get().set(TaskProxy::maxTasks.key(), "");
    // A refused task pushes out none of the held ones. Two refusals leave a single trace line, so
    // a full store does not flood the log.
    EXPECT_EQ(ids(store->tasks()), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(lines.count("task.maxTasks"), 1u) << lines.text();
}

// ---- marks, the automatic check, finish-now

TEST_F(TaskStore, MarksOfAnNpcOverTaskSets) {
    // An offer counts for the NPC it starts at, a task under way or complete for the NPC it ends
    // at. Both helpers use NPC 50, the one asked about below.
    auto offeredHere = [](int32_t id, int32_t level) {
        auto t = task(id, 1, 0);
        t->startNpc = 50;
        t->nLevel = level;
        return t;
    };
    auto endsHere = [](int32_t id, int32_t state) {
        auto t = task(id, 1, state);
        t->endNpc = 50;
        return t;
    };
    struct Case {
        const char* what;
        std::vector<TaskVOPtr> tasks;  // store order
        int32_t mark;
    };
    // Mark 1 is a complete task, 2 an offer within reach, 3 a task under way and 0 nothing.
    // Complete beats an offer, and an offer beats under way in either order. An offer of level 99
    // is ignored, so beside a task under way it gives 3 and alone 0.
    const std::vector<Case> cases = {
        {"nothing here", {task(1, 1, 0)}, 0},
        {"complete here beats an offer", {offeredHere(1, 1), endsHere(2, 2)}, 1},
        {"an offer whose level is short", {offeredHere(1, 99)}, 0},
        {"under way, and an offer too high", {offeredHere(1, 99), endsHere(2, 4)}, 3},
        {"under way first, then an offer", {endsHere(1, 1), offeredHere(2, 1)}, 2},
        {"an offer first, then under way", {offeredHere(1, 1), endsHere(2, 3)}, 2},
    };
    // markFor takes the task list as an argument, so these tasks are never filed in the store.
    for (const auto& c : cases) EXPECT_EQ(UpdataNpcTaskStateCmd::markFor(50, c.tasks), c.mark) << c.what;
}

TEST_F(TaskStore, TheAutomaticCheckPicksTheNextMainStep) {
    // Sets the NPCs and replaces the targets; the list is taken by value and moved in, so leaving
    // it out empties the targets.
    auto with = [](TaskVOPtr t, int32_t start, int32_t end, std::vector<TaskTargetVOPtr> targets = {}) {
        t->startNpc = start;
        t->endNpc = end;
        t->targets = std::move(targets);
        return t;
    };
    struct Case {
        const char* what;
        std::vector<TaskVOPtr> tasks;
        int32_t body;
        std::optional<TaskSearchBody> search;
    };
    // The body decides whether an offer is followed: 1 passes over it, 2 searches for its start
    // NPC. A complete main task is followed under body 1 as well and wins over an offer. If it has
    // no end NPC the check stops there instead of going on to the offer.
    const std::vector<Case> cases = {
        {"back in the city with only an offer", {with(task(1, 1, 0), 11, 12)}, 1, std::nullopt},
        {"the main tasks changed: the offer's start NPC",
         {with(task(1, 1, 0), 11, 12)},
         2,
         TaskSearchBody{1, 11, 1, 0}},
        {"a complete main task: its end NPC",
         {with(task(1, 1, 0), 11, 12), with(task(2, 1, 2), 13, 14)},
         1,
         TaskSearchBody{1, 14, 2, 0}},
        {"a complete task without an end NPC ends the check",
         {with(task(2, 1, 2), 13, 0), with(task(1, 1, 0), 11, 12)},
         2,
         std::nullopt},
        {"a complete assassination task is no main task", {with(task(3, 7, 2), 0, 15)}, 2, std::nullopt},
        {"under way: its first unfinished traced target",
         {with(task(4, 1, 4), 0, 16, {target(3, 1, 1, 1, 90), target(8, 0, 1, 2, 5)})},
         2,
         TaskSearchBody{2, 5, 4, 0}},
        {"under way without a traced target: nothing",
         {with(task(5, 1, 4), 0, 16, {target(3, 0, 1)})},
         2,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& t : std::vector<TaskVOPtr>(store->tasks())) store->removeTask(t);
        for (const auto& t : c.tasks) store->addTask(t);
        // The results are optionals, so a case with nullopt fails if any search is returned at
        // all.
        EXPECT_EQ(TaskAutoCheckCmd::check(c.body, *store), c.search);
    }
}

TEST_F(TaskStore, FinishNowPassesItsVipGateGoldAndConfirmation) {
    // SHOW_RECHARGE_ALERT is recorded too, so the exact comparisons below would catch it if it
    // came in place of the expected alert or beside it.
    auto recorder =
        std::make_shared<NoteLog>(std::vector<std::string>{EventConst::SHOW_ALERT, EventConst::SHOW_RECHARGE_ALERT,
                                                           PacketConst::TASK_SECKILL_S, EventConst::RECHARGE_EVENT},
                                  "FinishNowNotes");
    rt::Facade::getInstance().registerMediator(recorder);
    auto self = rt::find<GeneralInfosProxy>()->selfGeneral();
    coreOf(*self).vipLevel = 0;
    send(EventConst::DIRECT_COMPLETE_TASK, DirectCompleteBody{100001, 30});
    // At VIP level 0 the request ends at the first gate. Its alert offers recharging through the
    // no button, so noFun is the callback that leads to RECHARGE_EVENT.
    ASSERT_EQ(recorder->order(), std::vector<std::string>{"SHOW_ALERT"}) << "the VIP text, never the price";
    auto gate = recorder->bodies(EventConst::SHOW_ALERT).front();
    EXPECT_NE(gate.desc.find("VIP"), std::string::npos);
    EXPECT_EQ(gate.noLableId, 2703);
    ASSERT_TRUE(gate.noFun);
    gate.noFun();
    EXPECT_EQ(recorder->count(EventConst::RECHARGE_EVENT), 1u);

    // Level 5 passes the gate, which leaves the price of 0 as the reason for the silence.
    coreOf(*self).vipLevel = 5;
    recorder->notes.clear();
    send(EventConst::DIRECT_COMPLETE_TASK, DirectCompleteBody{100001, 0});
    EXPECT_TRUE(recorder->notes.empty()) << "no price, no alert";

    // Gold of 100 covers the price of 30, so the confirmation comes up with the price in its text.
    valuesOf(*self).gold = 100;
    send(EventConst::DIRECT_COMPLETE_TASK, DirectCompleteBody{100001, 30});
    ASSERT_EQ(recorder->count(EventConst::SHOW_ALERT), 1u);
    auto ask = recorder->bodies(EventConst::SHOW_ALERT).front();
    EXPECT_NE(ask.desc.find("30"), std::string::npos);
    ASSERT_TRUE(ask.targetBtn);
    EXPECT_EQ(*ask.targetBtn, AlertOptions::TodayKey(int32_t(19)));
    // The finish-now request goes out on consent and carries the task id alone, without the price.
    ask.yesFun();
    EXPECT_EQ(recorder->bodies(PacketConst::TASK_SECKILL_S), std::vector<int32_t>{100001});
}

}  // namespace hud
