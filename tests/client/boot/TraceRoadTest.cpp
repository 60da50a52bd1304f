// Task tracing and the assassination board end to end against the test
// server's scenario trace.json, by input scripts as a player taps. The
// player holds 100001 (under way, its target the quartermaster, NPC 1001),
// 100002 (its target gate 2) and the assassination task 700001 (room 906).
// The NPC trace walks the commander to the quartermaster with the searching
// clip showing, and on arrival opens his NPC board; a ground tap mid-walk
// stops a trace; once the task is complete the trace opens the task dialog.
// The gate trace opens the gate map at gate 2's page with the mark. The
// hall's assassination button follows open index 28; the board's card
// sends op 531 (the card skips the scene rule) and the room is entered,
// where the scene rule for its own room sends nothing. Pictures:
// build/trace-npc.png, trace-gate.png, trace-asstask.png, trace-room.png.

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/task/AssTaskMediator.h"
#include "GameMvc/Mediator/task/NpcTaskMediator.h"
#include "GameMvc/Mediator/task/TaskSearchForMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "RoadFixture.h"
#include "rt/assets/PictureLoader.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/AssTaskView/AssTaskView.h"
#include "view/main/ActivityItem.h"
#include "view/newScene/NpcRole.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/trace-";

class TraceRoad : public RoadFixture {
protected:
    std::shared_ptr<NpcRole> npc(int32_t id) const {
        auto city = rt::find<CityMediator>();
        return city && city->inScene() ? city->getNpcById(id) : nullptr;
    }
    bool shot(const std::string& file) {
        platform.renderNow();
        return platform.screen().save(file);
    }
    void play(const std::string& script) {
        runScript(
            script, [this](const std::string& f) { return shot(f); }, 60);
    }
    static std::string tapAt(const rt::DisplayObject& target, rt::Stage* stage) {
        const rt::Rect r = target.getBounds(stage);
        return "tap " + std::to_string(int(r.x + r.width / 2)) + " " + std::to_string(int(r.y + r.height / 2)) + "\n";
    }
    void trace(int32_t type, int32_t id, int32_t taskId) {
        GameFacade::getInstance().send(EventConst::TASK_SEARCH_FOR_START, TaskSearchBody{type, id, taskId, 0});
    }
    template <class M>
    static bool onStage() {
        auto m = rt::find<M>();
        return m && m->isStage();
    }
};

TEST_F(TraceRoad, TracesAndTheAssassinationBoard) {
    startRoad("trace.json");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return npc(1001) && npc(1003); }, 90)) << "the city with its NPCs";
    play("wait 1500\n");
    auto tracer = rt::find<TaskSearchForMediator>();
    auto city = rt::find<CityMediator>();
    auto store = rt::find<TaskProxy>();
    ASSERT_TRUE(tracer && city && store && store->getTaskById(700001));
    auto clip = tracer->viewComponent();
    ASSERT_TRUE(clip);

    // A ground tap mid-walk stops the trace and the clip hides.
    trace(TaskSearchForMediator::SEARCH_NPC, 1001, 100001);
    EXPECT_TRUE(tracer->isSeach());
    EXPECT_TRUE(clip->visible());
    play("wait 300\ntap design 300 420\nwait 300\n");
    EXPECT_FALSE(tracer->isSeach()) << "the ground tap stops the trace";
    EXPECT_FALSE(clip->visible());

    // Under way: the walk ends at the quartermaster's NPC board.
    trace(TaskSearchForMediator::SEARCH_NPC, 1001, 100001);
    play("wait 500\nshot " + kShots + "npc.png\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !tracer->isSeach(); }, 30)) << "arrived";
    EXPECT_TRUE(pumpAdvancingUntil([&] { return onStage<NpcBoardMediator>(); }, 10)) << "the NPC board";
    EXPECT_FALSE(clip->visible());
    GameFacade::getInstance().send(EventConst::HIDE_UI, std::string("NpcBoardMediator"));

    // Complete: the task dialog.
    store->getTaskById(100001)->state = 2;
    trace(TaskSearchForMediator::SEARCH_NPC, 1001, 100001);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return onStage<NpcTaskMediator>(); }, 30)) << "the task dialog";
    EXPECT_EQ(rt::find<NpcTaskMediator>()->taskData()->id, 100001);
    EXPECT_FALSE(tracer->isSeach());
    GameFacade::getInstance().send(EventConst::HIDE_UI, std::string("NpcTaskMediator"));

    // The gate trace: the gate map at gate 2's page, the note marked.
    trace(TaskSearchForMediator::SEARCH_GATE, 2, 100002);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !tracer->isSeach(); }, 40)) << "the gate map reached";
    auto gateMap = rt::find<MapGateMediator>();
    ASSERT_TRUE(gateMap && gateMap->isStage());
    EXPECT_EQ(gateMap->currentArea, 1);
    EXPECT_EQ(gateMap->currentPage, 1);
    auto note = gateMap->getNoteComponentByID(2);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->logoVisible());
    play("wait 300\nshot " + kShots + "gate.png\n");
    GameFacade::getInstance().send(EventConst::HIDE_UI, std::string("MapGateMediator"));
    play("wait 300\n");

    // The hall's button follows open index 28 (open in the snapshot).
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->asstaskBtn);
    hall->asstaskBtn->setVisible(false);
    GameFacade::getInstance().sendWithoutBody(EventConst::UPDATE_ASSTASK_BTN_STATE);
    EXPECT_TRUE(hall->asstaskBtn->visible());

    // The board's card enters the room.
    GameFacade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ASSTASK_CONST));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return onStage<AssTaskMediator>(); }, 30)) << "the board";
    auto board = rt::find<AssTaskMediator>();
    ASSERT_EQ(board->cards().size(), 1u);
    auto card = board->guideHead;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->txt->text(), "目标");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return card->img->width() > 0; }, 10)) << "the head picture";
    play("wait 300\nshot " + kShots + "asstask.png\n" + tapAt(*card->img, platform.stage()) + "wait 300\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(531).empty(); }, 10));
    EXPECT_EQ(received(531), std::vector<std::string>{"8a030000"});
    auto room = rt::find<FbSceneMediator>();
    ASSERT_TRUE(pumpAdvancingUntil([&] { return room && room->inScene() && room->roomVo; }, 30)) << "in the room";
    EXPECT_EQ(room->roomVo->id, 906);
    EXPECT_EQ(room->roomVo->roomType, 17);
    play("wait 1000\nshot " + kShots + "room.png\n");

    // In its own room the scene rule sends nothing.
    AssTaskMediator::goAssassinateScene(906);
    play("wait 500\n");
    EXPECT_EQ(received(531).size(), 1u);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
