// The dungeon room entry end to end, driven by an input script against the
// test server's scenario room.json: the city, the door, the gate map and
// gate 5, which the server answers with room 902 (type 4, start (300, 500),
// doors 1 and 2 open, the other player p2 and monster group 1); 9 s later
// (the server's clock) it relays p2's walk. A tap on door 2 walks the
// commander toward it; monster group 1 stands in the way, so the party lines
// up and fights it (op 537, then the fight's end, op 516, and the group's
// removal). A second tap on door 2 walks to it and passes it: op 544 (room 902, door 2), which the server
// answers with room 903, whose entry clears the room scene and builds it
// again; then "QUIT_FB_OUT_EVENT" sends op 545 and the server's op 521 reply
// brings back the city. The client's clock runs ahead of the server's here,
// so the waits for the server are long in game time. Pictures:
// build/room-road-902.png, build/room-road-903.png and
// build/room-road-city.png; the walk in room 902: build/room-walk-stand.png
// and build/room-walk-p2.png.
#include <functional>

#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameMvc/Mediator/fight/ForamtionMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "RoadFixture.h"
#include "tool/PointTool.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/HaloCell.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/room-road-";

// From the start to room 902: the city, then the road to gate 5, which the
// server answers with the room; then `rest`.
std::string toRoom902(const std::string& rest) {
    std::string road = kCityToGate5;
    road.replace(road.find("entered gate"), std::string("entered gate").size(), "entered room 902");
    return std::string("waitfor 60000 entered the city\nwait 3000\n") + road + "wait 1500\n" + rest;
}

std::string roomScript() {
    return toRoom902("shot " + kShots +
                     "902.png\ntap name door2\nwaitfor 3000000 消息头:7109\nwait 1500\ntap name door2\n"
                     "waitfor 3000000 entered room 903\nwait 1500\nshot " +
                     kShots + "903.png\nwaitfor 3000000 entered the city\nwait 1500\nshot " + kShots +
                     "city.png\nquit\n");
}

class RoomRoad : public RoadFixture {
protected:
    // The servers with the room scenario, and the game on the platform.
    void start() { startRoad("room.json"); }
    // Runs the script; at each of its shots `look` notes what the test
    // checks, then the screen is written to the shot's file.
    template <class Seen>
    std::vector<Seen> play(const std::string& script, const std::function<Seen()>& look) {
        std::vector<Seen> seen;
        runScript(
            script,
            [&](const std::string& file) {
                seen.push_back(look());
                platform.renderNow();
                return platform.screen().save(file);
            },
            240);
        return seen;
    }
};

TEST_F(RoomRoad, TheGateMapLeadsIntoARoomItsDoorIntoTheNextAndTheExitBackToTheCity) {
    start();
    struct Seen {
        int roomId = 0;
        bool inScene = false, cityShown = false, doorsOpen = false, bgWide = false;
        double width = 0;
    };
    const auto seen = play<Seen>(roomScript(), [] {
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
        // In room 903 the test leaves the room as the top bar's button does.
        if (s.roomId == 903) rt::Facade::getInstance().send(EventConst::QUIT_FB_OUT_EVENT);
        return s;
    });
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].roomId, 902);
    EXPECT_TRUE(seen[0].inScene);
    EXPECT_FALSE(seen[0].cityShown) << "the room replaced the city";
    EXPECT_TRUE(seen[0].doorsOpen) << "doors 1 and 2 open";
    EXPECT_TRUE(seen[0].bgWide) << "the room is wider than the stage";
    EXPECT_EQ(seen[1].roomId, 903);
    EXPECT_TRUE(seen[1].inScene);
    EXPECT_EQ(seen[0].width, 1500) << "the cells' picture";
    EXPECT_EQ(seen[1].width, 1300) << "the command room's picture";
    EXPECT_EQ(seen[2].roomId, 0) << "no room after the exit";
    EXPECT_FALSE(seen[2].inScene);
    EXPECT_TRUE(seen[2].cityShown) << "the exit's reply brought back the city";
    std::vector<int> ops;
    for (const auto& f : game.frames())
        if (const int op = f.value("op", 0); op == 513 || op == 537 || op == 516 || op == 544 || op == 545)
            ops.push_back(op);
    EXPECT_EQ(ops, (std::vector<int>{513, 537, 516, 544, 545}))
        << "the gate, group 1 in the way and its fight, the door, the exit, in order";
    EXPECT_EQ(received(544), std::vector<std::string>{"8603000002"}) << "int 902, byte 2";
    EXPECT_EQ(received(545), std::vector<std::string>{""}) << "no body";
    EXPECT_TRUE(game.errors().empty());
}

// The walk in room 902: a tap on the floor walks the commander (the camera
// follows, the two followers of the demo line-up trail it); standing on
// walkable seats the party lines up, the halos show 1, 2 and 3 under the
// occupied seats 0, 4 and 8 and the line-up offer ("FORMATION_INIT") arms
// the formation drag. Then the server relays p2's walk (op 28931, server
// (1000, 500)) and p2 walks to room (740, 370). Pictures:
// build/room-walk-stand.png and build/room-walk-p2.png.
std::string walkScript() {
    const std::string shots = std::string(GAME_BINARY_DIR) + "/room-walk-";
    return toRoom902("tap design 600 350\nwait 6000\nshot " + shots +
                     "stand.png\nwaitfor 3000000 消息头:7103\nwait 1500\nshot " + shots + "p2.png\nquit\n");
}

TEST_F(RoomRoad, TheCommanderWalksItsPartyLinesUpAndAnotherPlayerWalks) {
    start();
    struct Seen {
        bool inRoom = false, standing = false, armed = false, halosShown = false;
        rt::Point own, p2;
        double cameraX = 0;
        std::vector<int> heroStates;
        std::vector<rt::Point> heroes;
        std::vector<int> numbers = std::vector<int>(9, 0);
        int monsters = 0;
    };
    const auto seen = play<Seen>(walkScript(), [] {
        auto room = rt::find<FbSceneMediator>();
        auto state = rt::find<FbSceneProxy>();
        auto drag = rt::find<ForamtionMediator>();
        Seen s;
        if (room && state && state->room && state->room->id == 902 && room->myRole) {
            s.inRoom = room->inScene();
            s.own = room->myRole->position();
            s.standing = room->myRole->state == 0;
            s.cameraX = room->scrollRect().x;
            for (const auto& hero : room->heros) {
                s.heroStates.push_back(hero->AiState);
                s.heroes.push_back(hero->position());
            }
            for (const auto& cell : room->haloCells())
                if (cell->canShowNum() && cell->seatIndex < 9) s.numbers[cell->seatIndex] = cell->attackSortNum();
            s.halosShown = room->haloVisible();
            if (auto p2 = room->getRoleByIndex("p2")) s.p2 = p2->position();
            s.monsters = room->monsterNum();
        }
        s.armed = drag && drag->hasInit();
        return s;
    });
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(seen.size(), 2u);
    const Seen& stand = seen[0];
    ASSERT_TRUE(stand.inRoom) << "still room 902";
    EXPECT_TRUE(stand.standing);
    EXPECT_NEAR(stand.own.x, 600, 6) << "the tap's room x (the camera stood at 0)";
    EXPECT_NEAR(stand.own.y, 350, 6);
    EXPECT_GT(stand.cameraX, 100) << "the camera followed the commander";
    EXPECT_EQ(stand.heroStates, (std::vector<int>{4, 4})) << "both followers on their seats";
    // The commander on seat 4, the followers on seats 0 and 8 (L_Points).
    ASSERT_EQ(stand.heroes.size(), 2u);
    const rt::Point origin{stand.own.x - PointTool::L_Points[4].x, stand.own.y - PointTool::L_Points[4].y};
    for (const auto& [hero, seat] : {std::pair{stand.heroes[0], 0}, std::pair{stand.heroes[1], 8}}) {
        EXPECT_NEAR(hero.x, origin.x + PointTool::L_Points[seat].x, 7) << seat;
        EXPECT_NEAR(hero.y, origin.y + PointTool::L_Points[seat].y, 7) << seat;
    }
    EXPECT_TRUE(stand.halosShown);
    EXPECT_EQ(stand.numbers, (std::vector<int>{1, 0, 0, 0, 2, 0, 0, 0, 3}));
    EXPECT_TRUE(stand.armed) << "the line-up offer reached the formation drag";
    EXPECT_EQ(stand.monsters, 3) << "monster group 1 at order 0";
    const Seen& after = seen[1];
    ASSERT_TRUE(after.inRoom);
    EXPECT_NEAR(after.p2.x, 740, 1) << "server 1000 x 0.74";
    EXPECT_NEAR(after.p2.y, 370, 1) << "server 500 x 0.74";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
