// The task tracker: what the clip shows for a task (frame, marks, text,
// tooltip, gate digits) and what a tap sends, as tables over the shipped
// NPC and gate tables.
#include <gtest/gtest.h>

#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Mediator/task/TaskBustMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/task/TaskTargetVO.h"
#include "WireFixture.h"
#include "tool/StringTool.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// Shipped scene NPCs 1001, 1002, 1003 have the portrait icons 3, 10, 7;
// gate 8 is an elite copy, gate 103's name ends in a bracketed part.
constexpr int32_t QUARTERMASTER = 1001, SMITH = 1002, SPY = 1003;

TaskTargetVOPtr target(int32_t kind, int32_t id, int32_t count, int32_t maxCount, const std::string& tip = "") {
    auto t = std::make_shared<TaskTargetVO>();
    t->searchType = kind;
    t->searchId = id;
    t->count = count;
    t->maxCount = maxCount;
    t->name = tip;
    t->searchGateType = 1;
    return t;
}

TaskVO task(int32_t state, std::vector<TaskTargetVOPtr> targets = {}) {
    TaskVO t;
    t.id = 100001;
    t.name = "任务";
    t.state = state;
    t.startNpc = SMITH;
    t.endNpc = QUARTERMASTER;
    t.targets = std::move(targets);
    return t;
}

class Tracker : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::TASK_SEARCH_FOR_START, EventConst::SYSTEM_MESSAGE_ADD,
                                     PacketConst::GO_TO_ASSASSINATE_SCENE_S.name},
            "TrackerNotes");
        rt::Facade::getInstance().registerMediator(notes);
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("TrackerNotes");
        WireTest::TearDown();
    }
    std::shared_ptr<NoteLog> notes;
};

}  // namespace

// The picture by display state; the last unfinished target decides the
// frame and the tooltip, the text counts the first target.
TEST_F(Tracker, TheLookByStateAndTargets) {
    using Look = TaskBustMediator::Look;
    struct Case {
        const char* what;
        TaskVO task;
        int frame;
        bool txt, handIn, canAccept;
        int tipTarget;  // the target whose line is the tooltip, -1 none
        std::string digits;
    };
    const std::vector<Case> cases{
        {"can be accepted: the start NPC", task(0), 2, false, false, true, -1, ""},
        {"complete: the end NPC with the hand-in mark", task(2), 1, false, true, false, -1, ""},
        {"an NPC target", task(4, {target(1, SPY, 0, 1, "去找情报官")}), 3, true, false, false, 0, ""},
        {"the last unfinished target decides",
         task(4, {target(1, SPY, 1, 1, "a"), target(1, SMITH, 0, 2, "b"), target(3, 906, 0, 1, "c")}), 4, true, false,
         false, 2, ""},
        {"an elite gate", task(4, {target(2, 8, 0, 1, "g")}), 5, true, false, false, 0, ""},
        {"a gate with its number", task(4, {target(2, 103, 0, 1, "g")}), 4, true, false, false, 0, "英雄"},
        {"a board target", task(4, {target(4, 12, 0, 1, "k")}), 4, true, false, false, 0, ""},
        {"an unknown kind keeps the frame", task(4, {target(9, 1, 0, 1, "x")}), 0, true, false, false, 0, ""},
        {"an NPC without a portrait keeps the frame", task(4, {target(1, 4242, 0, 1, "n")}), 0, true, false, false, 0,
         ""},
    };
    for (const Case& c : cases) {
        const Look look = TaskBustMediator::lookOf(c.task);
        EXPECT_TRUE(look.changed) << c.what;
        EXPECT_EQ(look.frame, c.frame) << c.what;
        EXPECT_EQ(look.txtVisible, c.txt) << c.what;
        EXPECT_EQ(look.handIn, c.handIn) << c.what;
        EXPECT_EQ(look.canAccept, c.canAccept) << c.what;
        EXPECT_EQ(look.tip, c.tipTarget < 0 ? std::string() : c.task.targets[size_t(c.tipTarget)]->targetStr())
            << c.what;
        EXPECT_EQ(look.digits, c.digits) << c.what;
    }
    const Look mixed = TaskBustMediator::lookOf(task(4, {target(1, SPY, 1, 3), target(1, SMITH, 0, 2)}));
    EXPECT_EQ(mixed.txt, "任务<br>(1/3)") << "the first target is counted";
    EXPECT_FALSE(TaskBustMediator::lookOf(task(-1)).changed);
}

// A tap by display state: the needs first for a task to accept, the NPCs,
// the first unfinished traced target, the scene rule for kind 3.
TEST_F(Tracker, TapsByState) {
    auto self = rt::find<GeneralInfosProxy>()->selfGeneral();
    coreOf(*self).lv = 1;
    if (auto gates = rt::find<MapGateProxy>()) gates->maxNote = 5;
    TaskVO high = task(0);
    high.nLevel = 99;
    TaskBustMediator::tap(high);
    EXPECT_EQ(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD),
              (std::vector<std::string>{StringTool::replace(InfoXmlUtild::getClientInfo(492), "{x}", "99")}));
    EXPECT_TRUE(notes->bodies(EventConst::TASK_SEARCH_FOR_START).empty());

    struct Case {
        const char* what;
        TaskVO task;
        std::vector<TaskSearchBody> traces;
    };
    const std::vector<Case> cases{
        {"accept at the start NPC", task(0), {{1, SMITH, 100001, 0}}},
        {"hand in at the end NPC", task(2), {{1, QUARTERMASTER, 100001, 0}}},
        {"the second target when the first is done",
         task(4, {target(1, SPY, 1, 1), target(2, 8, 0, 1), target(1, SMITH, 0, 1)}),
         {{2, 8, 100001, 1}}},
        {"a target without a trace kind is passed over",
         task(4, {target(0, 5, 0, 1), target(4, 12, 0, 1)}),
         {{4, 12, 100001, 1}}},
        {"an unknown kind does nothing", task(4, {target(9, 5, 0, 1)}), {}},
        {"all targets done", task(4, {target(1, SPY, 1, 1)}), {}},
    };
    for (const Case& c : cases) {
        notes->clear();
        TaskBustMediator::tap(c.task);
        EXPECT_EQ(notes->bodies(EventConst::TASK_SEARCH_FOR_START), c.traces) << c.what;
    }
}

// The tracker bound to the HUD clip: a redraw without a chosen task keeps
// the picture and a tap does nothing; "TASK_BUST_SHOW" sets the visibility.
TEST_F(Tracker, BoundToTheHudClip) {
    auto tracker = rt::find<TaskBustMediator>();
    ASSERT_TRUE(tracker);
    ASSERT_TRUE(tracker->clip());
    send(EventConst::TASK_TOP_GUIDE_CHANGE);
    EXPECT_FALSE(tracker->currentTaskvo);
    send(EventConst::TASK_BUST_SHOW, false);
    EXPECT_FALSE(tracker->clip()->visible());
    send(EventConst::TASK_BUST_SHOW, true);
    EXPECT_TRUE(tracker->clip()->visible());
    EXPECT_TRUE(notes->bodies(EventConst::TASK_SEARCH_FOR_START).empty());
}

}  // namespace hud
