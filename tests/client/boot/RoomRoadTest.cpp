// The dungeon room entry end to end, driven by an input script against the
// test server's scenario room.json: the city, the door, the gate map and
// gate 5, which the server answers with room 902 (type 4, start (300, 500),
// doors 1 and 2 open); 4 s later (the server's clock) it moves the player
// on to room 903, whose entry clears the room scene and builds it again.
// The client's clock runs ahead of the server's here, so the wait for the
// second entry is long in game time. Pictures:
// build/room-road-902.png and build/room-road-903.png.
#include <fstream>

#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "RoadFixture.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::string kShots = std::string(GAME_BINARY_DIR) + "/room-road-";

std::string roomScript() {
    std::string road = kCityToGate5;
    road.replace(road.find("entered gate"), std::string("entered gate").size(), "entered room 902");
    return std::string("waitfor 60000 entered the city\nwait 3000\n") + road + "wait 1500\nshot " + kShots +
           "902.png\nwaitfor 900000 entered room 903\nwait 1500\nshot " + kShots + "903.png\nquit\n";
}

class RoomRoad : public RoadFixture {};

TEST_F(RoomRoad, TheGateMapLeadsIntoARoomAndTheNextEntryRebuildsIt) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/room.json");
    startServers(kRes, {}, nlohmann::json::parse(in));
    bootOnPlatform();
    struct Seen {
        int roomId = 0;
        bool inScene = false, cityShown = false, doorsOpen = false, bgWide = false;
        double width = 0;
    };
    std::vector<Seen> seen;
    runScript(
        roomScript(),
        [&](const std::string& file) {
            auto room = rt::find<FbSceneMediator>();
            auto city = rt::find<CityMediator>();
            auto state = rt::find<FbSceneProxy>();
            Seen s;
            if (room && state && state->room) {
                s.roomId = state->room->id;
                s.inScene = room->inScene() && room->roomVo == state->room;
                s.doorsOpen = !state->room->doors.empty();
                for (const auto& d : state->room->doors) s.doorsOpen = s.doorsOpen && d->visible;
                s.bgWide = room->senceWidth() > room->scrollRect().width;
                s.width = room->senceWidth();
            }
            s.cityShown = city && city->inScene();
            seen.push_back(s);
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].roomId, 902);
    EXPECT_TRUE(seen[0].inScene);
    EXPECT_FALSE(seen[0].cityShown) << "the room replaced the city";
    EXPECT_TRUE(seen[0].doorsOpen) << "doors 1 and 2 open";
    EXPECT_TRUE(seen[0].bgWide) << "the room is wider than the stage";
    EXPECT_EQ(seen[1].roomId, 903);
    EXPECT_TRUE(seen[1].inScene);
    EXPECT_EQ(seen[0].width, 1500) << "the cells' picture";
    EXPECT_EQ(seen[1].width, 1300) << "the command room's picture";
    std::vector<int> ops;
    for (const auto& f : game.frames())
        if (const int op = f.value("op", 0); op == 513) ops.push_back(op);
    EXPECT_EQ(ops, std::vector<int>{513});
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
