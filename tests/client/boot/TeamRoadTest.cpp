// The team board and the formation drag end to end against the test
// server's demo scenario, driven by input scripts as a player drives them:
// the team button opens the board with the demo's four generals and its
// formation; a roster portrait is pressed, moved onto an empty seat and let
// go (op 261, and the server's op 260 fills the seat and adds the
// follower); then on gate 5's field a follower is dragged onto another seat
// halo (op 261 again, and the actors move on the reply). The drag steps'
// points are read from the display tree before each script. Pictures:
// team-road-board.png and team-road-field.png in the build folder.

#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"
#include "GameMvc/Mediator/fight/ForamtionMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "tool/PointTool.h"
#include "view/comm/ImageComponent.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/HaloCell.h"

using namespace boottest;

namespace {

const std::string kBoardShot = std::string(GAME_BINARY_DIR) + "/team-road-board.png";
const std::string kFieldShot = std::string(GAME_BINARY_DIR) + "/team-road-field.png";

std::string point(rt::Point p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

// Press at `from`, move to `to` in steps, let go, and wait for the
// formation reply (op 260, "104" in hex).
std::string dragScript(rt::Point from, rt::Point to, const std::string& shot) {
    return "press " + point(from) + "\nmove " + point(to) + " 600\nwait 300\nrelease\nwaitfor 10000 消息头:104\n" +
           "wait 1500\nshot " + shot + "\n";
}

rt::Point centreOf(const rt::DisplayObject& o) {
    const rt::Rect box = o.getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

class TeamRoad : public RoadFixture {};

TEST_F(TeamRoad, ARosterDragOnTheBoardAndAFollowerDragOnTheField) {
    startRoad("demo.json");

    // The team button opens the board with the roster and the formation.
    runScript("waitfor 60000 entered the city\nwait 3000\ntap name teamBtn\nwait 2500\n", shots(), 90);
    auto board = rt::find<GeneralHometownMediator>();
    auto tab = rt::find<HometownFormationMediator>();
    ASSERT_TRUE(board && board->isStage());
    ASSERT_TRUE(tab && tab->hasComponent());
    const auto rows = board->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(coreOf(*rows[3]->general()).name, "瓦西里");
    EXPECT_TRUE(rows[3]->interactive()) << "outside the formation";
    EXPECT_EQ(coreOf(*tab->seatArr()[0]->data()).id, 1002);
    EXPECT_EQ(coreOf(*tab->seatArr()[4]->data()).id, 1001);
    EXPECT_EQ(coreOf(*tab->seatArr()[8]->data()).id, 1003);
    EXPECT_EQ(tab->seatArr()[2]->data(), nullptr);

    // 瓦西里's portrait onto seat 3 (index 2).
    runScript(dragScript(centreOf(*rows[3]->portrait()), centreOf(*tab->seatArr()[2]->hitTestSp()), kBoardShot),
              shots(), 30);
    EXPECT_EQ(received(261), (std::vector<std::string>{"ec03000003000000"}));
    ASSERT_TRUE(tab->seatArr()[2]->data());
    EXPECT_EQ(coreOf(*tab->seatArr()[2]->data()).id, 1004);
    auto generals = rt::find<GeneralInfosProxy>();
    ASSERT_TRUE(generals->getGeneralById(1004)) << "瓦西里 fights";
    EXPECT_EQ(rows[3]->memberState(), TeamListCell::IN_FORMATION);

    // To gate 5's field, where the halos show and the drag is armed.
    runScript(std::string("tap name closeBtn\nwait 1000\n") + kCityToGate5 + "wait 12000\n", shots(), 120);
    auto field = rt::find<FieldMediator>();
    auto drag = rt::find<ForamtionMediator>();
    ASSERT_TRUE(field && field->inScene());
    ASSERT_TRUE(pumpAdvancingUntil([&] { return drag && drag->hasInit() && field->haloVisible(); }, 30));
    std::shared_ptr<AiRole> hero;
    for (const auto& h : field->heros)
        if (h->role() && coreOf(*h->role()).id == 1002) hero = h;
    ASSERT_TRUE(hero) << "巴顿 follows";
    std::shared_ptr<HaloCell> target;
    for (const auto& halo : field->haloCells())
        if (halo->seatIndex == 3) target = halo;
    ASSERT_TRUE(target);
    const rt::Point targetAt = target->localToGlobal({0, 0});

    // 巴顿 (seat index 0) onto the halo of seat index 3.
    runScript(dragScript(hero->localToGlobal({0, 0}), targetAt, kFieldShot), shots(), 30);
    EXPECT_EQ(received(261).size(), 2u);
    EXPECT_EQ(received(261).back(), "ea03000004000000");
    EXPECT_EQ(placeOf(*generals->getGeneralById(1002)).seatID, 3u);
    const rt::Point heroAt = hero->localToGlobal({0, 0});
    EXPECT_NEAR(heroAt.x, targetAt.x, 40) << "the actor moved onto its new seat";
    EXPECT_NEAR(heroAt.y, targetAt.y, 40);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
