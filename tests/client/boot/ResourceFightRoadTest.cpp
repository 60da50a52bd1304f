// The resource-and-flag battle's info panel end to end, driven by an input
// script against the test server's scenario resourcefight.json: the road to
// gate 5 into battlefield room 903 (type 2), the two sides' roster and the
// battle's start (op 28947: side 1, goal 500) put the info panel on screen
// with no flags held and 0 of 500 resources for each side; the two resource
// refreshes (op 28965: 120 for side 1, 80 for side 2) redraw its lines; the
// flag taken by side 1 (op 28963) counts one flag for the own side.
// Pictures: build/resourcefight-road-*.png.

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/ResouceInfoMediator.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/resourcefight-road-";

std::string resourceFightScript() {
    std::string road = kCityToGate5;
    road.replace(road.find("entered gate"), std::string("entered gate").size(), "entered room 903");
    return "waitfor 60000 entered the city\nwait 3000\n" + road + "waitfor 3000000 消息头:7113\nwait 500\nshot " +
           kShots + "start.png\nwaitfor 3000000 消息头:7125\nwait 1000\nshot " + kShots +
           "refresh.png\ntap name flag\nwaitfor 3000000 消息头:7123\nwait 1000\nshot " + kShots + "flag.png\nquit\n";
}

class ResourceFightRoad : public RoadFixture {
protected:
    void start() { startRoad("resourcefight.json"); }
};

TEST_F(ResourceFightRoad, InfoPanelFollowsTheBattle) {
    start();
    struct Seen {
        bool shown = false;
        std::string num1, num2, point1, point2;
    };
    std::vector<Seen> seen;
    runScript(
        resourceFightScript(),
        [&](const std::string& file) {
            Seen s;
            auto room = rt::find<FbSceneMediator>();
            auto info = rt::find<ResouceInfoMediator>();
            if (room && info && info->viewComponent()) {
                s.shown = info->viewComponent()->parent() == room->viewComponent().get();
                const auto read = [&](const char* name) {
                    return info->field(name) ? info->field(name)->text() : std::string();
                };
                s.num1 = read("num1");
                s.num2 = read("num2");
                s.point1 = read("point1");
                s.point2 = read("point2");
            }
            seen.push_back(s);
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 3u);
    const Seen &started = seen[0], &refreshed = seen[1], &flag = seen[2];
    EXPECT_TRUE(started.shown) << "the battle's start puts the panel on screen";
    EXPECT_EQ(started.num1, "0");
    EXPECT_EQ(started.num2, "0");
    EXPECT_NE(started.point1.find("0/500"), std::string::npos) << started.point1;
    EXPECT_NE(refreshed.point1.find("120/500"), std::string::npos) << refreshed.point1;
    EXPECT_NE(refreshed.point2.find("80/500"), std::string::npos) << refreshed.point2;
    EXPECT_TRUE(flag.shown);
    EXPECT_EQ(flag.num1, "1") << "the own side took the flag";
    EXPECT_EQ(flag.num2, "0");
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
