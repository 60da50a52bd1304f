// The underground fortress end to end, driven by the input script
// tools/testserver/scenarios/fortress.input against fortress.json: the
// opening request sent by the activity hall (op 759), the board with
// map 1 at floor 5 of 10 and its reset button, the paid reset's question
// and its request (op 567 with map 0), floor 1 of 10 after the answer, the
// entry of map 1 (op 761 with map 0), the fortress floor with the floor
// HUD, the floor banner "5/10" and the auto fight running, then the door
// the auto fight takes (op 544), the run's gains on the HUD and the next
// floor's banner "6/10". Pictures: build/play-fortress-*.png.
#include <map>

#include "GameMvc/Mediator/jackal/JackalAwardMediator.h"
#include "GameMvc/Mediator/jackal/JackalMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "RoadFixture.h"
#include "VO/newSence/RoomVO.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"

using namespace boottest;

namespace {

struct Seen {
    int roomType = 0;
    bool board = false, reset = false, hud = false, banner = false, autoRun = false, alert = false;
    std::string progress, floor, name, exp, book;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool shown(const std::shared_ptr<rt::DisplayObject>& view) { return view && view->visible() && view->stage(); }

class FortressRoad : public RoadFixture {};

TEST_F(FortressRoad, OpenResetEnterAndPlayAFloor) {
    startRoad("fortress.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("fortress.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto rooms = rt::find<FbSceneProxy>(); rooms && rooms->room) s.roomType = rooms->room->roomType;
            if (auto board = rt::find<JackalMediator>(); board && board->hasComponent() && !board->items.empty()) {
                s.board = board->isStage();
                const auto& first = *board->items[0];
                if (first.progressTxt) s.progress = first.progressTxt->text();
                s.reset = first.resetMc && first.resetMc->visible();
            }
            if (auto hud = rt::find<JackalAwardMediator>(); hud && hud->hasComponent()) {
                s.hud = shown(hud->viewComponent());
                s.banner = shown(hud->banner);
                if (hud->digits) s.floor = hud->digits->text();
                if (hud->nameTxt) s.name = hud->nameTxt->text();
                if (hud->expTxt) s.exp = hud->expTxt->text();
                if (hud->bookTxt) s.book = hud->bookTxt->text();
            }
            if (auto autoFight = rt::find<AutoFightProxy>()) s.autoRun = autoFight->isRun;
            const std::string name = fileOf(file);
            seen[name] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_EQ(received(759), std::vector<std::string>{""}) << "the opening asks with an empty body";

    const Seen& board = seen["play-fortress-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_NE(board.progress.find("5/10"), std::string::npos) << board.progress;
    EXPECT_TRUE(board.reset);
    EXPECT_EQ(received(567), std::vector<std::string>{"00000000"});
    const Seen& reset = seen["play-fortress-reset.png"];
    EXPECT_NE(reset.progress.find("1/10"), std::string::npos) << reset.progress;
    EXPECT_FALSE(reset.reset) << "nothing cleared, nothing to reset";

    EXPECT_EQ(received(761), std::vector<std::string>{"00000000"});
    const Seen& room = seen["play-fortress-room.png"];
    EXPECT_EQ(room.roomType, RoomVO::ARMT_MAZE);
    EXPECT_FALSE(room.board) << "the room closed the board";
    EXPECT_TRUE(room.hud);
    EXPECT_TRUE(room.banner);
    EXPECT_EQ(room.floor, "5/10");
    EXPECT_EQ(room.name, "外围哨所5/10");
    EXPECT_TRUE(room.autoRun) << "every fortress floor starts the auto fight";
    EXPECT_EQ(received(544).size(), 1u) << "the auto fight took a door";
    const Seen& next = seen["play-fortress-floor2.png"];
    EXPECT_EQ(next.exp, "1200");
    EXPECT_EQ(next.book, "2");
    EXPECT_EQ(next.name, "外围哨所6/10");
    EXPECT_TRUE(next.banner);
    EXPECT_EQ(next.floor, "6/10");
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
