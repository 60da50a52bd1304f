// The activity-degree task rows end to end against tasknav.json, played by
// the input script tools/testserver/scenarios/tasknav.input in parts, with
// the screen looked at between them (its drags slide the rows into view): the
// activity center opens on the degree tab with tasks of types 1, 8, 10, 11,
// 23, 30 and 36 open and in progress. Type 1 with the world boss closed
// floats 7434; type 30 sends op 759 with an empty body; type 23 with a
// purchase left shows the stamina confirmation alone; type 11 opens the task
// board on its type slot; type 8 opens the arena board and type 36 the hunt
// board, and type 10 the junk yard (op 728; the junk room). The road test
// plays the script as `scripts/play --scenario tasknav.json` does; a second
// test puts the cross-fire panel up before the last row. Pictures:
// build/play-tasknav-*.png.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireMediator.h"
#include "GameMvc/Mediator/killAction/KillActionMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/task/TaskBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "NoteRecorder.h"
#include "PushedNotices.h"
#include "RoadFixture.h"
#include "tool/ClientTextSeam.h"
#include "view/layout/VList.h"
#include "view/main/ActivityItem.h"
#include "view/wonderfulActivity/ActiveAwardCells.h"

using namespace boottest;

namespace {

class TaskNavRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 600); }
    // The degree tab's row of the task of that type, or null.
    static std::shared_ptr<ActiveTaskChildCell> row(int32_t type) {
        auto degree = rt::find<ActiveAwardMediator>();
        if (!degree) return nullptr;
        for (const auto& group : degree->groupCells())
            for (const auto& r : group->rows())
                if (r->data() && r->data()->type == type && r->visible()) return r;
        return nullptr;
    }
    // The road up to the tap on the row of that type (its line's comment
    // names the type), then on to `rest` (a line after it).
    void tapRowThen(ScriptParts& road, int32_t type, const std::string& rest) {
        play(road.upTo("# type " + std::to_string(type) + "\n"));
        ASSERT_TRUE(row(type)) << "no row of type " << type << " tapped";
        play(road.upTo(rest));
    }
    // The road up to the board's closing by its own close button
    // (`closed`, a line after the tap).
    template <class M>
    void close(ScriptParts& road, const std::string& closed) {
        auto board = boardOnStage<M>();
        ASSERT_TRUE(board && board->closeBtn);
        play(road.upTo(closed));
        EXPECT_FALSE(boardOnStage<M>());
    }
    std::vector<uint32_t> alertIds() const {
        std::vector<uint32_t> out;
        for (const auto& a : notes->bodies(EventConst::SHOW_ALERT)) out.push_back(a.id);
        return out;
    }
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

TEST_F(TaskNavRoad, DegreeRowsLeadToTheirFeatures) {
    startRoad("tasknav.json");
    ScriptParts road(scenarioScript("tasknav.input"));
    play(road.upTo("play-tasknav-city.png"));
    notes = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD, EventConst::SHOW_ALERT, EventConst::HIDE_UI,
                                 "JUNK_INIT_S"},
        "TaskNavRoadNotes");
    rt::Facade::getInstance().registerMediator(notes);

    // The board opens on the degree tab with the new rows.
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->wonderfulActivityBtn && hud->wonderfulActivityBtn->visible());
    play(road.upTo("play-tasknav-degree.png"));
    auto board = rt::find<ActivityMainBoardMediator>();
    ASSERT_TRUE(board && board->isStage());
    EXPECT_EQ(board->selectedTab(), 2);
    for (int32_t type : {1, 8, 11, 23, 10, 30, 36}) {
        const auto r = row(type);
        ASSERT_TRUE(r) << "type " << type;
        EXPECT_TRUE(r->part("joinText")->visible()) << "type " << type;
    }

    // Type 1 with the world boss closed: notice 7434 only.
    notes->clear();
    tapRowThen(road, 1, "wait 500");
    EXPECT_EQ(besideWorldBuffs(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD)),
              std::vector<std::string>{ClientText::get(7434)});
    EXPECT_TRUE(notes->named(EventConst::SHOW_ALERT).empty());

    // Type 30: op 759 with nothing in it.
    tapRowThen(road, 30, "wait 500");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(759).empty(); }, 10));
    EXPECT_EQ(received(759), std::vector<std::string>{""});

    // Type 23 with two purchases left: the stamina confirmation alone.
    notes->clear();
    tapRowThen(road, 23, "play-tasknav-stamina.png");
    ASSERT_EQ(alertIds().size(), 1u);
    EXPECT_NE(alertIds()[0], 22308u);
    EXPECT_TRUE(besideWorldBuffs(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD)).empty());
    play(road.upTo("tap name alert/noBtn"));

    // Type 11: the task board, its type slot 2 ignored as the board's own
    // buttons have none, so the main tasks stay chosen.
    tapRowThen(road, 11, "play-tasknav-taskboard.png");
    auto tasks = boardOnStage<TaskBoardMediator>();
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->typeSlot(), 0);
    close<TaskBoardMediator>(road, "the task board closed");

    // Type 8: the arena board.
    tapRowThen(road, 8, "play-tasknav-arena.png");
    ASSERT_TRUE(boardOnStage<ChallengeBoardMediator>());
    close<ChallengeBoardMediator>(road, "the arena closed");

    // Type 36: the hunt board.
    tapRowThen(road, 36, "play-tasknav-hunt.png");
    ASSERT_TRUE(boardOnStage<KillActionMediator>());
    close<KillActionMediator>(road, "the hunt board closed");
    ASSERT_TRUE(board->isStage());

    // Type 10: the junk yard, asked for at once (op 728); the server's
    // answer opens the junk room.
    notes->clear();
    tapRowThen(road, 10, "play-tasknav-row10.png");
    EXPECT_TRUE(alertIds().empty());
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(728).empty(); }, 10));
    EXPECT_EQ(received(728), std::vector<std::string>{""});
    EXPECT_FALSE(notes->named("JUNK_INIT_S").empty());
    play(road.upTo("play-tasknav-junk.png"));

    EXPECT_TRUE(game.errors().empty());
    rt::Facade::getInstance().removeMediator("TaskNavRoadNotes");
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

// With the cross-fire panel up (a type-20 room shows it after a fight; the
// road's server never places the player there, so the test puts it up before
// the last row), type 10 asks 22308 first, and the confirm leaves cross fire
// before the junk yard's op 728 goes out.
TEST_F(TaskNavRoad, TheJunkRowLeavesCrossFireFirst) {
    startRoad("tasknav.json");
    ScriptParts road(scenarioScript("tasknav.input"));
    play(road.upTo("wait 500  # the hunt board closed"));
    notes = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::SHOW_ALERT, EventConst::HIDE_UI, "JUNK_INIT_S"}, "TaskNavRoadNotes");
    rt::Facade::getInstance().registerMediator(notes);
    ASSERT_TRUE(rt::find<ActivityMainBoardMediator>() && rt::find<ActivityMainBoardMediator>()->isStage());

    UIConstWrapper panel(&GameConst::CROSS_FIRE_CONST);
    panel.autoRemove = false;
    panel.isTween = false;
    rt::Facade::getInstance().send(EventConst::SHOW_UI, panel);
    play("wait 2500\n");
    auto crossFire = boardOnStage<CrossFireMediator>();
    ASSERT_TRUE(crossFire && crossFire->viewComponent());
    // Moved to the top left, clear of the degree tab's rows.
    crossFire->viewComponent()->setPosition(0, 0);
    notes->clear();
    tapRowThen(road, 10, "play-tasknav-row10.png");
    EXPECT_EQ(alertIds(), std::vector<uint32_t>{22308u});
    EXPECT_TRUE(received(728).empty()) << "nothing before the answer";
    play("tap name alert/yesBtn\n" + road.upTo("play-tasknav-junk.png"));
    EXPECT_FALSE(crossFire->isStage());
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(728).empty(); }, 10));
    EXPECT_EQ(received(728), std::vector<std::string>{""});
    const auto order = notes->order();
    const auto left = std::find(order.begin(), order.end(), std::string(EventConst::HIDE_UI.name));
    const auto junk = std::find(order.begin(), order.end(), std::string("JUNK_INIT_S"));
    EXPECT_TRUE(left != order.end() && junk != order.end() && left < junk) << "cross fire is left first";
    const auto hidden = notes->bodies(EventConst::HIDE_UI);
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), std::string(CrossFireMediator::NAME)), hidden.end());
    EXPECT_TRUE(game.errors().empty());
    rt::Facade::getInstance().removeMediator("TaskNavRoadNotes");
}

}  // namespace
