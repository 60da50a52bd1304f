// The task board and the task tracker end to end against the test server's
// scenario taskboard.json, by input scripts as a player taps. The player
// holds 100001 (complete, to hand in at the quartermaster, NPC 1001) and
// 100004 (under way), is offered 100002, and the corps list has the cargo
// task 500001 at 10 of 10 beside an empty slot. The tracker shows the
// quartermaster's portrait (frame 1) with the hand-in mark and a tap traces
// to him; the HUD's task button opens the board (both tabs pictured); the
// end NPC's link closes the board and traces; the corps slot lists the
// cargo task as complete, hand in writes op 4362 [2, 500001] and the
// server's kind 2 takes it off the board. Pictures: build/taskboard-tracker.png,
// taskboard-accepted.png, taskboard-acceptable.png, taskboard-corps.png.
#include <algorithm>

#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/task/TaskBoardMediator.h"
#include "GameMvc/Mediator/task/TaskBustMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/Tab/TabBar.h"
#include "view/task/TaskBoardItemCell.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/taskboard-";

class TaskBoardRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 60); }
    static bool boardShows() {
        auto board = rt::find<TaskBoardMediator>();
        return board && board->isStage();
    }
};

TEST_F(TaskBoardRoad, TrackerBoardLinksAndACorpsHandIn) {
    startRoad("taskboard.json");
    auto searches = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::TASK_SEARCH_FOR_START}, "TaskBoardRoadSearches");
    auto tracker = rt::find<TaskBustMediator>();
    auto store = rt::find<TaskProxy>();
    ASSERT_TRUE(tracker && store);
    ASSERT_TRUE(pumpAdvancingUntil(
        [&] {
            auto city = rt::find<CityMediator>();
            return city && city->inScene() && tracker->currentTaskvo && store->getTaskById(500001);
        },
        90))
        << "in the city with the tasks";
    GameFacade::getInstance().registerMediator(searches);

    // The tracker: the quartermaster's portrait with the hand-in mark.
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(tracker->clip());
    ASSERT_TRUE(clip);
    EXPECT_EQ(tracker->currentTaskvo->id, 100001);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->getChildByName("state1")->visible());
    EXPECT_FALSE(clip->getChildByName("state2")->visible());
    play("wait 1000\nshot " + kShots + "tracker.png\n" + tapAt(*clip) + "wait 200\n");
    EXPECT_EQ(searches->bodies(EventConst::TASK_SEARCH_FOR_START), (std::vector<TaskSearchBody>{{1, 1001, 100001, 0}}));

    // The HUD's task button opens the board on the accepted main tasks.
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->taskBtn);
    play(tapAt(*bar->taskBtn) + "wait 500\n");
    ASSERT_TRUE(pumpAdvancingUntil([] { return boardShows(); }, 30)) << "the board";
    auto board = rt::find<TaskBoardMediator>();
    ASSERT_TRUE(board->selected());
    EXPECT_EQ(board->selected()->id, 100001);
    play("wait 500\nshot " + kShots + "accepted.png\n");
    ASSERT_TRUE(board->menuTabBar && board->menuTabBar->getBar(1) && board->menuTabBar->getBar(0));
    play(tapAt(*board->menuTabBar->getBar(1)) + "wait 300\nshot " + kShots + "acceptable.png\n");
    EXPECT_EQ(board->showTaskType(), 1);
    ASSERT_TRUE(board->selected());
    EXPECT_EQ(board->selected()->id, 100002);
    play(tapAt(*board->menuTabBar->getBar(0)) + "wait 300\n");
    ASSERT_EQ(board->showTaskType(), 0);

    // The end NPC's link: the board closes, the trace starts.
    auto* npcText = dynamic_cast<rt::TextField*>(board->part("npcText").get());
    ASSERT_TRUE(npcText);
    const std::string tap = tapLink(*npcText, "event:1and1001and100001");
    ASSERT_FALSE(tap.empty()) << npcText->htmlText();
    searches->clear();
    play(tap + "wait 300\n");
    EXPECT_FALSE(boardShows());
    EXPECT_EQ(searches->bodies(EventConst::TASK_SEARCH_FOR_START), (std::vector<TaskSearchBody>{{1, 1001, 100001, 0}}));

    // The corps slot: the cargo task is complete; hand in writes op 4362.
    play(tapAt(*bar->taskBtn) + "wait 500\n");
    ASSERT_TRUE(pumpAdvancingUntil([] { return boardShows(); }, 30));
    play(tapAt(*board->part("typeTab3")) + "wait 300\n");
    ASSERT_EQ(board->rows().size(), 1u);
    EXPECT_EQ(board->rows()[0]->task()->id, 500001);
    EXPECT_EQ(board->rows()[0]->task()->state, 2);
    ASSERT_TRUE(board->part("receiveButton")->visible());
    play("shot " + kShots + "corps.png\n" + tapAt(*board->part("receiveButton")) + "wait 300\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(4362).empty(); }, 10));
    EXPECT_EQ(received(4362), std::vector<std::string>{"0221a10700"});
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !store->getTaskById(500001); }, 10)) << "the reply takes it";
    play("wait 800\n");
    EXPECT_TRUE(board->rows().empty());
    EXPECT_FALSE(board->details()->visible());
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
