// The free-for-all battle end to end, driven by an input script against the
// test server's scenario messfight.json (open index 38 set, the event open,
// 45 points, the furthest gate past the "messfight" gate): the activity
// hall's free-for-all entry opens the sign-up board (op 25153 answered with
// 600 s), whose cells show the first stage open and the second locked with
// the marker at 45 of 500. Sign-up (op 25155, answered true) shows the
// matching line with its dots. The server then puts the player in room 903
// as a free-for-all room (op 28929, type 9) and sends the roster and the
// 5 s start wait (op 29442: 300 s, four records): the board slides away,
// the big start digits count, and a floor tap walks nothing. The start (op
// 29443) frees the commander; a drop box at (1000, 500) stands at (740, 370)
// and its tap walks there and asks for it at once (op 29446 with index 41);
// the server takes it (op 29448) and starts the escape phase (op 29444: the
// red pulse and the banner). The result (op 29458, the player third) opens
// the result board, which counts the own rank up to 3; a tap asks whether
// to leave (client text 865) and yes sends the exit (op 28934). Pictures:
// build/messfight-road-*.png.

#include "GameLogic/Event/AlertOptions.h"
#include "GameMvc/Mediator/Battlefield/MessFightRoomMode.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/result/MessFightResultBoardMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "tool/RedHpAlertTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/newScene/Role.h"
#include "view/newScene/RoomCountdowns.h"
#include "view/newScene/TreasureComponent.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/messfight-road-";

std::string messFightScript() {
    const std::string shot = "shot " + kShots;
    return "waitfor 3000000 entered the city\nwait 3000\n"
           "tap name activityAllBtn\nwait 2000\ntap name menuTabBar/tab1\nwait 800\n"
           "tap name messFightBtn\nwait 500\ntap name enter_btn\n"
           "waitfor 3000000 消息头:6241\nwait 2000\n" +
           shot + "board.png\ntap name startBtn\nwaitfor 3000000 消息头:6243\nwait 1500\n" + shot +
           "matching.png\nwaitfor 3000000 entered room 903\nwaitfor 3000000 消息头:7302\nwait 2500\n" + shot +
           "waiting.png\ntap design 600 380\nwait 1000\n" + shot +
           "tapped.png\nwaitfor 3000000 消息头:7303\nwaitfor 3000000 消息头:7307\nwait 1500\n" + shot +
           "box.png\ntap design 740 355\nwaitfor 3000000 消息头:7308\nwaitfor 3000000 消息头:7304\nwait 1000\n" + shot +
           "escape.png\nwaitfor 3000000 消息头:7312\nwait 2500\n" + shot +
           "result.png\ntap design 400 240\nwait 1000\n" + shot + "ask.png\nkey 13 100\nwait 1500\nquit\n";
}

class MessFightRoad : public RoadFixture {
protected:
    void start() { startRoad("messfight.json"); }
};

TEST_F(MessFightRoad, SignUpBattleBoxesEscapeAndTheResult) {
    start();
    struct Seen {
        bool boardUp = false, marker = false, searching = false, allowMove = true, startDigits = false;
        bool pulse = false, banner = false, resultUp = false, tapArmed = false;
        size_t cells = 0, boxes = 0;
        int roomId = 0, roomType = 0;
        std::string status, startText, rank;
        rt::Point own, box;
    };
    auto alerts =
        std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{"SHOW_ALERT"}, "MessFightAlertRecorder");
    std::vector<Seen> seen;
    runScript(
        messFightScript(),
        [&](const std::string& file) {
            Seen s;
            if (auto board = rt::find<MessFightSearchBoardMediator>(); board && board->built()) {
                s.boardUp = board->isStage();
                for (const auto& cell : board->cells())
                    if (cell->skin() && cell->skin()->visible()) ++s.cells;
                s.marker = board->myPointMc && board->myPointMc->visible();
                s.searching = board->isSearch();
                if (board->searchText) s.status = board->searchText->text();
            }
            if (auto state = rt::find<FbSceneProxy>(); state && state->room) {
                s.roomId = state->room->id;
                s.roomType = state->room->roomType;
            }
            if (auto room = rt::find<FbSceneMediator>()) {
                s.allowMove = room->allowMove;
                if (room->myRole) s.own = room->myRole->position();
                if (const auto* mess = room->modeAs<MessFightRoomMode>())
                    if (const auto& digits = mess->startPanel(); digits && digits->parent()) {
                        s.startDigits = true;
                        s.startText = digits->text();
                    }
                s.boxes = room->treasureComponentArr.size();
                if (!room->treasureComponentArr.empty())
                    s.box = {room->treasureComponentArr[0]->x(), room->treasureComponentArr[0]->y()};
                s.banner = room->escapeTextSp && room->escapeTextSp->parent();
            }
            s.pulse = RedHpAlertTool::pulsing();
            if (auto result = rt::find<MessFightResultBoardMediator>()) {
                s.resultUp = result->isStage();
                s.tapArmed = result->tapAccepted();
                if (result->rankDigits()) s.rank = result->rankDigits()->text();
            }
            if (seen.empty()) rt::Facade::getInstance().registerMediator(alerts);
            seen.push_back(s);
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 8u);
    const Seen &board = seen[0], &matching = seen[1], &waiting = seen[2], &tapped = seen[3], &box = seen[4],
               &escape = seen[5], &result = seen[6], &ask = seen[7];
    EXPECT_TRUE(board.boardUp);
    EXPECT_EQ(board.cells, 2u) << "45 points: the first stage and the next one";
    EXPECT_TRUE(board.marker);
    EXPECT_EQ(received(25153), std::vector<std::string>{""});
    EXPECT_TRUE(matching.searching);
    EXPECT_EQ(matching.status.rfind(InfoXmlUtild::getClientInfo(MessFightSearchBoardMediator::TEXT_MATCHING), 0), 0u)
        << matching.status;
    EXPECT_EQ(received(25155), std::vector<std::string>{""});

    EXPECT_EQ(waiting.roomId, 903);
    EXPECT_EQ(waiting.roomType, 9);
    EXPECT_FALSE(waiting.boardUp) << "the board slid away";
    EXPECT_TRUE(waiting.startDigits) << "the start digits count";
    EXPECT_FALSE(waiting.allowMove);
    EXPECT_LT(std::abs(tapped.own.x - waiting.own.x) + std::abs(tapped.own.y - waiting.own.y), 1)
        << "a floor tap walks nothing while waiting";

    EXPECT_TRUE(box.allowMove) << "the start frees the commander";
    EXPECT_FALSE(box.startDigits);
    EXPECT_EQ(box.boxes, 1u);
    EXPECT_EQ(box.box, (rt::Point{740, 370}));
    EXPECT_EQ(received(29446), std::vector<std::string>{"29000000"}) << "the box by its index, on arrival";
    EXPECT_EQ(escape.boxes, 0u) << "the server took the box";
    EXPECT_TRUE(escape.pulse);
    EXPECT_TRUE(escape.banner);

    EXPECT_TRUE(result.resultUp);
    EXPECT_EQ(result.rank, "3");
    EXPECT_TRUE(result.tapArmed);
    EXPECT_FALSE(ask.resultUp) << "the tap closed the board";
    const auto asked = alerts->bodies(EventConst::SHOW_ALERT);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().id, FbSceneMediator::TEXT_QUIT_TEAM);
    EXPECT_EQ(received(28934).size(), 1u) << "yes sent the exit";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
