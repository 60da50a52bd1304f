// The battlefield room end to end, driven by an input script against the
// test server's scenario battlefield.json: the road to gate 5, which the
// server answers with the two sides' roster (op 672), room 903 as a
// battlefield (type 2, its flag at (592, 296)), the gate list (rooms 901 to
// 903, 903's flag free) and the battle's start (op 28947: side 1, kind 2,
// goal 500). The mini-map shows the three rooms; M opens the enlarged map,
// whose tap walks the commander; M closes it. A tap on the flag walks there
// and asks for the hold (op 28964 01); the server's hold of 8 s runs an
// 8000 ms bar and its flag state (903, side 1) turns the flag to the own
// side and the goal banner to text 5006. Then the death board counts 3, 2,
// 1 and ungreys once. Pictures: build/battlefield-road-*.png.
//
// The two sides' roster (op 672) and the battle's start (op 28947) set the
// own side 1; a second after the flag turns the server freezes the player for
// 3 s (op 28962): the death board counts down and closes.
#include <functional>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameMvc/Mediator/newScene/fb/FbDeathMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/FullNavigationMapMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Mediator/newScene/fb/TargetTextMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/newScene/FlagComponent.h"
#include "view/newScene/Role.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/battlefield-road-";

std::string battlefieldScript() {
    std::string road = kCityToGate5;
    road.replace(road.find("entered gate"), std::string("entered gate").size(), "entered room 903");
    return "waitfor 60000 entered the city\nwait 3000\n" + road + "waitfor 3000000 消息头:7113\nwait 1000\nshot " +
           kShots + "room.png\nkey 77 100\nwait 1000\nshot " + kShots +
           "map.png\ntap design 400 260\nwait 3000\nshot " + kShots +
           "walked.png\nkey 77 100\nwait 1000\ntap name flag\nwaitfor 3000000 消息头:7123\nwait 1000\nshot " + kShots +
           "flag.png\nwaitfor 3000000 消息头:7122\nwait 1500\nshot " + kShots + "death.png\nwait 3000\nshot " + kShots +
           "after.png\nquit\n";
}

class BattlefieldRoad : public RoadFixture {
protected:
    void start() { startRoad("battlefield.json"); }
};

TEST_F(BattlefieldRoad, MapsFlagHoldBannerAndDeathBoard) {
    start();
    struct Seen {
        int roomId = 0, cells = 0, flagState = -1;
        bool miniShown = false, fullShown = false, flagGreen = false, deathUp = false;
        size_t holderChildren = 0;
        rt::Point own;
        std::string goal, death;
        size_t ungreys = 0;
    };
    auto ungrey = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{"GRAY", "UN_GRAY"},
                                                              "BattlefieldGreyRecorder");
    std::vector<Seen> seen;
    runScript(
        battlefieldScript(),
        [&](const std::string& file) {
            auto room = rt::find<FbSceneMediator>();
            auto state = rt::find<FbSceneProxy>();
            auto mini = rt::find<NavigationMapMediator>();
            auto full = rt::find<FullNavigationMapMediator>();
            auto banner = rt::find<TargetTextMediator>();
            auto death = rt::find<FbDeathMediator>();
            Seen s;
            if (state && state->room) s.roomId = state->room->id;
            if (mini) {
                s.cells = int(mini->fullCellArr().size());
                s.miniShown = mini->viewComponent() && mini->viewComponent()->visible();
            }
            if (full) {
                s.fullShown = full->isStage();
                if (full->holder()) s.holderChildren = size_t(full->holder()->numChildren());
            }
            if (room && room->myRole) s.own = room->myRole->position();
            if (room && room->flag) {
                s.flagState = room->flag->state();
                s.flagGreen = room->flag->label().find(TeamMemberProxy::OWN_COLOUR) != std::string::npos;
            }
            if (banner && banner->labelText() && banner->banner() && banner->banner()->parent())
                s.goal = banner->labelText()->text();
            if (death) {
                s.deathUp = death->isStage();
                if (death->countText()) s.death = death->countText()->text();
            }
            s.ungreys = ungrey->count("UN_GRAY");
            if (seen.empty()) rt::Facade::getInstance().registerMediator(ungrey);
            seen.push_back(s);
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 6u);
    const Seen &entered = seen[0], &map = seen[1], &walked = seen[2], &held = seen[3], &counting = seen[4],
               &after = seen[5];
    EXPECT_EQ(entered.roomId, 903);
    EXPECT_EQ(entered.cells, 3) << "one cell per room of the gate list";
    EXPECT_TRUE(entered.miniShown) << "a battlefield room shows its mini-map";
    EXPECT_TRUE(map.fullShown) << "M opened the enlarged map";
    EXPECT_FALSE(map.miniShown);
    EXPECT_EQ(map.holderChildren, 4u) << "the picture and the three cells";
    EXPECT_GT(std::abs(walked.own.x - map.own.x) + std::abs(walked.own.y - map.own.y), 20)
        << "the tap on the map walked the commander";
    EXPECT_EQ(held.flagState, 1);
    EXPECT_TRUE(held.flagGreen) << "side 1 is the own side";
    EXPECT_EQ(held.goal, InfoXmlUtild::getClientInfo(5006)) << "one flag held by the own side, none by the other";
    EXPECT_EQ(received(28964), std::vector<std::string>{"01"}) << "the hold request";
    EXPECT_TRUE(counting.deathUp);
    EXPECT_NE(counting.death.find('2'), std::string::npos) << counting.death;
    EXPECT_FALSE(after.deathUp) << "the board closed after 3 s";
    EXPECT_EQ(after.ungreys, 1u) << "ungreyed once";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
