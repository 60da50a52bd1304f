// A main task end to end against the test server's scenario task.json, by
// input scripts as a player taps: the task list offers 100001 at the
// intelligence officer (NPC 1003, mark frame 3); a tap on him opens the NPC
// task dialog (picture build/task-dialog.png), a tap on the dialog accepts
// (op 4353, the id as an int); the reply marks the quartermaster (NPC 1001,
// frame 4) and the automatic check traces the task's target there (the
// trace walks the commander to him); the progress makes it complete (frame
// 2); his dialog (opened by the trace's arrival, or else by a tap on him)
// and a tap on it hand it in (op 4354); the reply, the army votes it pays and
// the next offered list (100002) run the check again, which traces the new
// task's start NPC, the quartermaster. Pictures: build/task-city.png,
// task-dialog.png, task-accepted.png (the accept effect), task-handin.png.

#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/task/NpcTaskMediator.h"
#include "GameMvc/Mediator/task/TaskSearchForMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/display/MovieClip.h"
#include "view/newScene/NpcRole.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/task-";

class TaskRoad : public RoadFixture {
protected:
    std::shared_ptr<NpcRole> npc(int32_t id) const {
        auto city = rt::find<CityMediator>();
        if (!city) return nullptr;
        for (const auto& n : city->npcs)
            if (n && n->role() && coreOf(*n->role()).id == id) return n;
        return nullptr;
    }
    int frame(int32_t id) const {
        auto n = npc(id);
        return n && n->taskStateMc() ? n->taskStateMc()->currentFrame() : 0;
    }
    // The NPC figure, above its feet.
    std::string tapNpc(int32_t id) const {
        auto n = npc(id);
        const rt::Rect r = n->skin()->getBounds(platform.stage());
        return "tap " + std::to_string(int(r.x + r.width / 2)) + " " + std::to_string(int(r.y + r.height / 2)) + "\n";
    }
    std::string tapDialog() const {
        auto dialog = rt::find<NpcTaskMediator>();
        const rt::Rect r = dialog->viewComponent()->getBounds(platform.stage());
        const double scale = r.height > 0 ? r.height / 250 : 1;
        return "tap " + std::to_string(int(r.x + r.width * 0.75)) + " " + std::to_string(int(r.y + 60 * scale)) + "\n";
    }
    bool dialogShows() const {
        auto dialog = rt::find<NpcTaskMediator>();
        return dialog && dialog->isStage();
    }
    bool shot(const std::string& file) {
        platform.renderNow();
        return platform.screen().save(file);
    }
    void play(const std::string& script) {
        runScript(
            script, [this](const std::string& f) { return shot(f); }, 60);
    }
};

TEST_F(TaskRoad, AcceptTraceAndHandInAMainTaskAtTheCitysNpcs) {
    startRoad("task.json");
    auto searches = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::TASK_SEARCH_FOR_START}, "TaskRoadSearches");

    ASSERT_TRUE(pumpAdvancingUntil([&] { return frame(1003) == 3 && npc(1001); }, 90))
        << "the officer offers the task (frame " << frame(1003) << ")";
    GameFacade::getInstance().registerMediator(searches);
    EXPECT_EQ(frame(1001), 1);
    play("wait 1500\nshot " + kShots + "city.png\n" + tapNpc(1003) + "wait 1500\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return dialogShows(); }, 20)) << "the dialog opens";
    play("wait 500\nshot " + kShots + "dialog.png\n");
    auto dialog = rt::find<NpcTaskMediator>();
    ASSERT_TRUE(dialog->taskData());
    EXPECT_EQ(dialog->taskData()->id, 100001);

    play(tapDialog() + "wait 250\nshot " + kShots + "accepted.png\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(4353).empty() && frame(1001) == 4; }, 20))
        << "accepted: the quartermaster waits (frame " << frame(1001) << ")";
    EXPECT_EQ(received(4353), std::vector<std::string>{"a1860100"});
    EXPECT_EQ(frame(1003), 1);
    EXPECT_EQ(searches->bodies(EventConst::TASK_SEARCH_FOR_START), (std::vector<TaskSearchBody>{{1, 1001, 100001, 0}}))
        << "the check traces the target";

    ASSERT_TRUE(pumpAdvancingUntil([&] { return frame(1001) == 2; }, 20)) << "complete: hand in here";
    // The trace walks the commander to the quartermaster: arriving after the
    // progress it opens his dialog itself, before it his NPC board; then a
    // tap on him opens the dialog.
    if (!pumpAdvancingUntil([&] { return dialogShows() || !rt::find<TaskSearchForMediator>()->isSeach(); }, 30) ||
        !dialogShows()) {
        GameFacade::getInstance().send(EventConst::HIDE_UI, std::string("NpcBoardMediator"));
        play(tapNpc(1001) + "wait 800\n");
    }
    ASSERT_TRUE(pumpAdvancingUntil([&] { return dialogShows(); }, 20));
    EXPECT_EQ(dialog->taskData()->state, 2);
    play("shot " + kShots + "handin.png\n" + tapDialog() + "wait 300\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(4354).empty() && searches->notes.size() == 2; }, 20))
        << "handed in; the next offer";
    EXPECT_EQ(received(4354), std::vector<std::string>{"a1860100"});
    EXPECT_EQ(searches->bodies(EventConst::TASK_SEARCH_FOR_START).back(), (TaskSearchBody{1, 1001, 100002, 0}));
    auto store = rt::find<TaskProxy>();
    EXPECT_EQ(store->getTaskById(100001), nullptr);
    ASSERT_TRUE(store->getTaskById(100002));
    EXPECT_FALSE(store->justCompleteTask);
    EXPECT_TRUE(pumpAdvancingUntil(
        [&] { return valuesOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).armyVotes == 5050; }, 10))
        << "the reward reaches the player's values";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
