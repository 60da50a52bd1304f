// A team dungeon end to end against the test server's scenario team.json,
// driven by an input script: after the city the server pushes the room list
// of field 9 (room size 3; a closed room and a waiting one), which opens the
// team board, waiting room first. The create button sends op 25105 (byte
// 0); the server answers with the roster (kind 1, 3 free revives, the
// player leading, two mates not ready) and room 901 (type 1, rType 1), whose
// team list shows the three. The leader opens the second mate's menu and
// removes him (op 28948, answered by op 28688); the start control is grey
// until the server reports the other mate ready (op 28946); a tap on it
// sends op 28947, whose reply hides it and greys the invite control.
// Pictures: team-dungeon-board.png, team-dungeon-room.png and
// team-dungeon-started.png in the build folder.

#include "GameMvc/Mediator/Battlefield/CreateTeamMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/TeamMemberListMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "RoadFixture.h"
#include "view/Battlefield/BattlefieldRoomInfoCell.h"
#include "view/newScene/FbRightUpComponent.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/team-dungeon-";

std::string script() {
    return "waitfor 60000 entered the city\n"
           "waitfor 3000000 消息头:6208\n"
           "wait 2000\n"
           "shot " +
           kShots +
           "board.png\n"
           "tap name createBtn\n"
           "waitfor 3000000 entered room 901\n"
           "wait 1500\n"
           "shot " +
           kShots +
           "room.png\n"
           "tap name teamRow2\n"
           "wait 300\n"
           "tap name memberMenu\n"
           "waitfor 3000000 消息头:7010\n"
           "waitfor 3000000 消息头:7112\n"
           "wait 500\n"
           "tap name ReadyOrStartBtn/stateBtn\n"
           "waitfor 3000000 消息头:7113\n"
           "wait 500\n"
           "shot " +
           kShots +
           "started.png\n"
           "quit\n";
}

class TeamDungeonRoad : public RoadFixture {};

TEST_F(TeamDungeonRoad, TheBoardCreatesARoomWhoseLeaderKicksAMateAndStarts) {
    startRoad("team.json");
    struct Seen {
        bool boardShown = false, firstWaiting = false, inRoom = false, listShown = false;
        bool startShown = false, startEnabled = false, inviteEnabled = false;
        int roomId = 0, startState = -1;
        size_t members = 0;
    };
    std::vector<Seen> seen;
    runScript(
        script(),
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<CreateTeamMediator>();
            s.boardShown = board && board->hasComponent() && board->viewComponent() &&
                           board->viewComponent()->stage() && !board->rows().empty();
            if (s.boardShown) {
                const auto& slot = board->rows()[0]->slots()[0];
                s.firstWaiting = slot.room && slot.room->state == InstanceTeamVO::STATE_WAITING;
            }
            auto room = rt::find<FbSceneMediator>();
            auto state = rt::find<FbSceneProxy>();
            s.inRoom = room && room->inScene();
            s.roomId = state && state->room ? state->room->id : 0;
            s.listShown = room && room->teamMemberListView && room->teamMemberListView->visible();
            if (room && room->rightUpComponent) {
                s.startState = room->rightUpComponent->startBtnState();
                s.startShown = room->rightUpComponent->startBtn() && room->rightUpComponent->startBtn()->visible();
                s.startEnabled = room->rightUpComponent->startBtnEnabled();
            }
            if (auto list = rt::find<TeamMemberListMediator>()) s.inviteEnabled = list->btnEnabled();
            if (auto roster = rt::find<TeamMemberProxy>()) s.members = roster->teamMemberList.size();
            seen.push_back(s);
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].boardShown);
    EXPECT_TRUE(seen[0].firstWaiting) << "the waiting room first";
    EXPECT_TRUE(seen[1].inRoom);
    EXPECT_EQ(seen[1].roomId, 901);
    EXPECT_TRUE(seen[1].listShown);
    EXPECT_EQ(seen[1].members, 3u);
    EXPECT_EQ(seen[1].startState, 0) << "the player leads";
    EXPECT_TRUE(seen[1].startShown);
    EXPECT_FALSE(seen[1].startEnabled) << "grey while the mates are not ready";
    EXPECT_TRUE(seen[1].inviteEnabled);
    EXPECT_EQ(seen[2].members, 2u) << "the kicked mate left";
    EXPECT_FALSE(seen[2].startShown) << "the start hides the control";
    EXPECT_FALSE(seen[2].inviteEnabled);
    EXPECT_EQ(received(25105), std::vector<std::string>{"00"});
    EXPECT_EQ(received(28948), std::vector<std::string>{"02006d32"}) << "UTF \"m2\"";
    EXPECT_EQ(received(28947), std::vector<std::string>{""});
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
