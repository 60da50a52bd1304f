// The main road end to end, driven by an input script as a player would
// drive it, against the test server's demo scenario: the city, the door,
// the gate map, gate 5, walking right into group 1 (a win), group 2 (a
// defeat, then a win with the reward), the victory board, its back button
// and the city again. The test checks the requests the server received, in
// order, and writes a picture of the victory board into the build folder
// (main-road-victory.png).
#include <fstream>
#include <map>

#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "RoadFixture.h"
#include "view/main/HBox.h"
#include "view/main/SelfInfoComponent.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
const std::string kVictoryShot = std::string(GAME_BINARY_DIR) + "/main-road-victory.png";

// The road, in design units of the 1280 x 720 screen; the waits on
// "消息头:" lines are the incoming ops in hex (204 a fight's end, 302 the
// reward). A shot "hud:<place>" notes whether the HUD's player panel and top
// row show there instead of taking a picture.
std::string roadScript() {
    return std::string("waitfor 60000 entered the city\nwait 3000\n") + kCityToGate5 + R"(shot hud:field
wait 3000
key 39 3000
waitfor 40000 消息头:204
wait 2500
shot hud:after-fight
key 39 4000
waitfor 40000 消息头:204
wait 2500
key 39 3000
waitfor 40000 消息头:302
wait 3000
shot )" + kVictoryShot +
           R"(
tap design 426 400
waitfor 20000 entered the city
shot hud:city
wait 1000
quit
)";
}

using MainRoad = RoadFixture;

TEST_F(MainRoad, CityFieldThreeFightsVictoryBoardAndBackByInputScript) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/demo.json");
    startServers(kRes, {}, nlohmann::json::parse(in));
    bootOnPlatform();
    bool victoryShown = false;
    std::map<std::string, std::pair<bool, bool>> hudAt;  // place: player panel, top row
    runScript(
        roadScript(),
        [&](const std::string& file) {
            if (file.starts_with("hud:")) {
                auto hud = GameFacade::getInstance().mediator<MainUIMediator>(MainUIMediator::NAME);
                if (hud && hud->selfInfoComponent && hud->hbox)
                    hudAt[file.substr(4)] = {hud->selfInfoComponent->visible(), hud->hbox->visible()};
                return true;
            }
            auto board = GameFacade::getInstance().mediator<FightPassBoardMediator>(FightPassBoardMediator::NAME);
            victoryShown = board && board->isStage();
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_TRUE(victoryShown) << "the victory board showed when its picture was taken";
    // The player panel shows in the city only: hidden at the field's entry
    // and after a fight there, shown again with the top row in the city.
    using Shown = std::pair<bool, bool>;
    EXPECT_EQ(hudAt["field"].first, false);
    EXPECT_EQ(hudAt["after-fight"].first, false);
    EXPECT_EQ(hudAt["city"], (Shown{true, true}));

    // Field entry (513, gate 5), the fights of group 1, then group 2 twice
    // (514 with the group index), an end request after each (516), and the
    // way out (295, then 521).
    std::vector<int> ops;
    std::vector<int32_t> groups;
    for (const auto& f : game.frames()) {
        const int op = f.value("op", 0);
        if (op == 513 || !ops.empty()) ops.push_back(op);
        if (op == 514) {
            const std::string hex = f.value("body", "");  // int32, little-endian
            uint32_t group = 0;
            for (size_t i = 0; i + 2 <= hex.size() && i < 8; i += 2)
                group |= uint32_t(std::stoul(hex.substr(i, 2), nullptr, 16)) << (4 * i);
            groups.push_back(int32_t(group));
        }
    }
    ASSERT_FALSE(ops.empty()) << "no field entry";
    std::vector<int> road;
    for (int op : ops)
        if (op == 513 || op == 514 || op == 516 || op == 536 || op == 295 || op == 521) road.push_back(op);
    EXPECT_EQ(road, (std::vector<int>{513, 514, 516, 514, 516, 514, 516, 295, 521}));
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 2, 2}));
    auto city = GameFacade::getInstance().mediator<CityMediator>(CityMediator::NAME);
    EXPECT_TRUE(city && city->inScene()) << "back in the city";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
