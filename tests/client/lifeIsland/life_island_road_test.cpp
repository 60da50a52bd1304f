// The life island road, driven by the input script
// tools/testserver/scenarios/lifeisland.input against lifeisland.json: the
// island map opened by the activity hall, islands 1 and 2 passed
// and 3 the one to enter, the tap that enters it (op 722), the island room
// of type 11 whose contact asks for the island fight (op 723), and the map
// shown again after the fight with the chain moved past island 3. Pictures:
// build/play-lifeisland-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/lifeIsland/LifeIslandMapMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/lifeIsland/LifeIslandMapProxy.h"
#include "RoadFixture.h"
#include "VO/newSence/RoomVO.h"

using namespace boottest;

namespace {

struct Seen {
    bool map = false;
    int32_t roomType = 0, current = 0, free = -1;
    std::vector<int32_t> states;
    std::vector<bool> clickable;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class LifeIslandRoad : public RoadFixture {};

TEST_F(LifeIslandRoad, EntersTheCurrentIslandFightsAndComesBackToTheMap) {
    startRoad("lifeisland.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("lifeisland.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto board = rt::find<LifeIslandMapMediator>(); board && board->hasComponent()) {
                s.map = board->isStage();
                if (board->islands)
                    for (const auto& view : *board->islands) s.clickable.push_back(view->clickable());
            }
            if (auto islands = rt::find<LifeIslandMapProxy>()) {
                for (const auto& island : islands->islands) s.states.push_back(island->state);
                s.current = islands->currentIsland ? islands->currentIsland->id : 0;
                s.free = islands->remainTimes;
            }
            if (auto rooms = rt::find<FbSceneProxy>(); rooms && rooms->room) s.roomType = rooms->room->roomType;
            const std::string name = fileOf(file);
            seen[name] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& map = seen["play-lifeisland-map.png"];
    EXPECT_TRUE(map.map);
    EXPECT_EQ(map.current, 3);
    EXPECT_EQ(map.states, (std::vector<int32_t>{2, 2, 1})) << "the shipped chain: 1 and 2 passed, 3 current";
    EXPECT_EQ(map.clickable, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(received(722), std::vector<std::string>{"03000000"});

    const Seen& room = seen["play-lifeisland-room.png"];
    EXPECT_EQ(room.roomType, RoomVO::LIFE_ISLAND);
    EXPECT_EQ(received(723), std::vector<std::string>{""}) << "the contact asks for the island fight";
    EXPECT_TRUE(received(537).empty()) << "not the room's generic fight";

    const Seen& back = seen["play-lifeisland-back.png"];
    EXPECT_TRUE(back.map) << "the map opens again after the fight";
    EXPECT_EQ(back.states, (std::vector<int32_t>{2, 2, 2})) << "the chain moved past the shipped islands";
    EXPECT_EQ(back.current, 0);
    EXPECT_EQ(back.clickable, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(back.free, 1);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
