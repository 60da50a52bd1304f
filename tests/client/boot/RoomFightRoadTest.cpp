// A fight in room 902 end to end, driven by an input script against the
// test server's scenario room.json: a tap far to the right walks the
// commander past the line of monster group 1; the party lines up, the
// scene sends "FIGHT_POINT" and op 537 (group 1), the server answers with a
// won fight script (op 28936), the fight plays, its end (op 516) is
// answered and the server removes group 1 (op 28937). The room comes back
// with its result clip: build/room-fight-return.png.
#include <fstream>

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "RoadFixture.h"
#include "ScenarioFile.h"
#include "rt/display/MovieClip.h"

using namespace boottest;

namespace {

class RoomFightRoad : public RoadFixture {};

nlohmann::json roomScenario() { return testsupport::scenarioFile("room.json"); }

TEST_F(RoomFightRoad, WalkingRightLinesUpFightsAndTheRoomReturnsWithItsResult) {
    startServers(std::string(GAME_SOURCE_DIR) + "/res", {}, roomScenario());
    bootOnPlatform();
    std::string road = kCityToGate5;
    road.replace(road.find("entered gate"), std::string("entered gate").size(), "entered room 902");
    const std::string shot = std::string(GAME_BINARY_DIR) + "/room-fight-return.png";
    const std::string script = "waitfor 60000 entered the city\nwait 3000\n" + road +
                               "wait 1500\ntap design 800 350\nwaitfor 3000000 消息头:7109\nwait 100\nshot " + shot +
                               "\nquit\n";
    struct Seen {
        bool inRoom = false, inFight = true, resultShown = false;
        int monsters = -1;
    } seen;
    runScript(
        script,
        [&](const std::string& file) {
            auto room = rt::find<FbSceneMediator>();
            auto state = rt::find<FbSceneProxy>();
            if (room && state && state->room && state->room->id == 902) {
                seen.inRoom = room->inScene();
                seen.inFight = room->inFight();
                seen.monsters = room->monsterNum();
                seen.resultShown = room->fightResult().has_value() && *room->fightResult() > 0;
            }
            platform.renderNow();
            return platform.screen().save(file);
        },
        240);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_TRUE(seen.inRoom) << "back in room 902";
    EXPECT_FALSE(seen.inFight);
    EXPECT_EQ(seen.monsters, 0) << "group 1 is gone";
    EXPECT_TRUE(seen.resultShown) << "the won fight's clip";
    std::vector<int> ops;
    for (const auto& f : game.frames())
        if (const int op = f.value("op", 0); op == 513 || op == 537 || op == 516) ops.push_back(op);
    EXPECT_EQ(ops, (std::vector<int>{513, 537, 516}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
