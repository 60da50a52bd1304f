// The battlefield lobby end to end, driven by an input script against the
// test server's scenario battlefield.json (with the battlefield's gate
// passed): the activity hall's battlefield entry opens the board, whose
// list request (op 25158) the server answers with stage 1 and three rooms;
// a tap on the first waiting room joins it (op 25168), and the server
// answers with the two sides' roster (op 672) and room 903 as a battlefield
// (type 2). The session parameters chose op 4001 every 2 s in rooms of
// type 2: one signal goes out at the build and one every 2 s after. The
// server asks whether to stay (op 263, a masked alert), then covers the
// screen (op 4001 01): a tap on the floor walks nothing, and Enter still
// answers the alert beneath the cover (op 263 01). The server then lifts
// the cover (op 4001 00) and asks a type-4 question for gate 9, answered
// yes on the slide-in panel (op 534: id, 01, 06). The call-for-help button
// sends op 29463; its echo for the own key locks the button; the result
// (op 29462) opens the end board, whose tap after the count leaves the room
// (op 28934). Pictures: build/battlefield-board-road-*.png.
#include <fstream>

#include "GameMvc/Mediator/Battlefield/BattlefieldmMediator.h"
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "RoadFixture.h"
#include "ScenarioFile.h"
#include "rt/text/TextField.h"
#include "tool/PreventPlugTool.h"
#include "tool/StringTool.h"
#include "view/Battlefield/BattlefieldItemInfoCell.h"
#include "view/newScene/Role.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::string kShots = std::string(GAME_BINARY_DIR) + "/battlefield-board-road-";

std::string boardScript() {
    const std::string shot = "shot " + kShots;
    return "waitfor 3000000 entered the city\nwait 3000\n"
           "tap name activityAllBtn\nwait 2000\ntap name menuTabBar/tab1\nwait 800\n"
           "tap name resourceFightBtn\nwait 500\ntap name enter_btn\n"
           "waitfor 3000000 消息头:6246\nwait 2000\n" +
           shot + "board.png\ntap name row0/slot0\nwaitfor 3000000 entered room 903\n" +
           "waitfor 3000000 消息头:107\nwaitfor 3000000 消息头:fa1\nwait 500\n" + shot +
           "covered.png\ntap design 600 380\nwait 1500\n" + shot +
           "tapped.png\nkey 13 100\nwaitfor 3000000 消息头:6214\nwaitfor 3000000 消息头:fa1\nwait 2000\n" + shot +
           "prompt.png\ntap name confirmBoard/yesBtn\nwait 500\ntap name callBtn\n"
           "waitfor 3000000 消息头:7317\nwait 1000\n" +
           shot + "call.png\nwaitfor 3000000 消息头:7316\nwait 4000\n" + shot +
           "end.png\ntap design 400 240\nwait 2000\n" + shot + "left.png\nquit\n";
}

// The scenario with the furthest gate past the battlefield's gate (1004).
nlohmann::json scenario() {
    auto s = testsupport::scenarioFile("battlefield.json");
    for (auto& rule : s["game"]["on"]) {
        if (rule.value("op", 0) != 2) continue;
        // The city's later pushes (value updates, other players' arrivals
        // and walks) belong to the gate road; they are left out here.
        auto& actions = rule["actions"];
        for (size_t i = actions.size(); i-- > 0;)
            if (actions[i].contains("delay_ms")) actions.erase(i);
        for (auto& action : actions) {
            if (!action["send"].is_array()) continue;
            for (auto& frame : action["send"])
                if (frame.value("op", 0) == 515) frame["body"][2]["i32"] = 1005;
        }
    }
    return s;
}

class BattlefieldBoardRoad : public RoadFixture {};

TEST_F(BattlefieldBoardRoad, TheBoardJoinsARoomThatBeatsCoversAndEndsOnItsBoard) {
    startServers(kRes, {}, scenario());
    bootOnPlatform();
    struct Seen {
        bool boardUp = false, covered = false, coverOnTop = false, promptShown = false, endUp = false;
        size_t stages = 0, rows = 0, rooms = 0;
        int32_t stage = 0, roomId = 0;
        rt::Point own;
        std::string callLabel;
        size_t rankRows = 0;
        bool win = false;
    };
    std::vector<Seen> seen;
    runScript(
        boardScript(),
        [&](const std::string& file) {
            Seen s;
            if (auto board = rt::find<BattlefieldmMediator>()) {
                s.boardUp = board->hasComponent() && board->isStage();
                for (const auto& cell : board->chainCells()) s.stages += cell->visible() ? 1 : 0;
            }
            if (auto battle = rt::find<BattleProxy>()) {
                s.rows = battle->battleRooms.size();
                s.rooms = battle->battleRoomDatas.size();
                s.stage = battle->currentBattleId();
            }
            if (auto state = rt::find<FbSceneProxy>(); state && state->room) s.roomId = state->room->id;
            if (auto room = rt::find<FbSceneMediator>()) {
                if (room->myRole) s.own = room->myRole->position();
                auto call = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(room->callHelpMc);
                if (auto label =
                        call ? std::dynamic_pointer_cast<rt::TextField>(call->getChildByName("label")) : nullptr)
                    s.callLabel = label->text();
            }
            if (const auto& cover = PreventPlugTool::mask(); cover && cover->parent()) {
                s.covered = true;
                auto* root = cover->parent();
                s.coverOnTop = root->getChildIndex(cover.get()) == root->numChildren() - 1;
            }
            if (auto panel = rt::find<ConfirmBoardMediator>(); panel && panel->view())
                s.promptShown = panel->view()->parent() != nullptr;
            if (auto end = rt::find<PvpFbEndBoardMediator>()) {
                s.endUp = end->isStage();
                s.rankRows = end->rankDatas.size();
                s.win = end->win;
            }
            seen.push_back(s);
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 7u);
    const Seen &board = seen[0], &covered = seen[1], &tapped = seen[2], &prompt = seen[3], &call = seen[4],
               &end = seen[5], &left = seen[6];
    EXPECT_TRUE(board.boardUp);
    EXPECT_EQ(board.stage, 1);
    EXPECT_EQ(board.stages, 3u) << "stage 1, the next and the one after";
    EXPECT_EQ(board.rooms, 3u);
    EXPECT_EQ(board.rows, 2u) << "three rooms in one row and one empty row";
    EXPECT_EQ(covered.roomId, 903);
    EXPECT_TRUE(covered.covered);
    EXPECT_TRUE(covered.coverOnTop) << "above the alert";
    EXPECT_TRUE(tapped.covered);
    EXPECT_LT(std::abs(tapped.own.x - covered.own.x) + std::abs(tapped.own.y - covered.own.y), 1)
        << "a tap on the cover walks nothing";
    EXPECT_FALSE(prompt.covered) << "the server's false lifted the cover";
    EXPECT_TRUE(prompt.promptShown);
    EXPECT_TRUE(call.callLabel == StringTool::replace(InfoXmlUtild::getClientInfo(855), "{x}", "10") ||
                call.callLabel == StringTool::replace(InfoXmlUtild::getClientInfo(855), "{x}", "9"))
        << "the own call locks the button: " << call.callLabel;
    EXPECT_TRUE(end.endUp);
    EXPECT_TRUE(end.win);
    EXPECT_EQ(end.rankRows, 3u);
    EXPECT_FALSE(left.endUp);

    EXPECT_EQ(received(25158), std::vector<std::string>{""});
    EXPECT_EQ(received(25168), std::vector<std::string>{"0b000000"});
    EXPECT_EQ(received(25159).size(), 1u) << "the board closed when the room was built";
    EXPECT_EQ(received(263), std::vector<std::string>{"01"}) << "Enter answered the alert beneath the cover";
    EXPECT_EQ(received(534), std::vector<std::string>{"4d0000000106"});
    EXPECT_EQ(received(29463), std::vector<std::string>{""});
    EXPECT_FALSE(received(28934).empty()) << "the end board's tap left the room";
    // The heartbeat: only in the room, empty, at the build and every 2 s.
    const auto signals = received(4001);
    EXPECT_GE(signals.size(), 3u);
    for (const auto& body : signals) EXPECT_EQ(body, "");
    int joinAt = -1, firstSignal = -1;
    for (const auto& f : game.frames()) {
        const int op = f.value("op", 0), n = f.value("n", 0);
        if (op == 25168 && joinAt < 0) joinAt = n;
        if (op == 4001 && firstSignal < 0) firstSignal = n;
    }
    EXPECT_GT(firstSignal, joinAt) << "no signal before the battlefield room";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
